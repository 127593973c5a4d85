#pragma once

// Turns the host's request for a run-time object of a library object into that object: request
// kind 1 a hot-point object, kind 2 an external object, by the object's host type code. Every
// code of the table gets the same external object; the hot-point classes register themselves by
// type code, and a code without a class answers null.

#include <cstdint>
#include <functional>

class CJumper;
class CUGOBase;
class CUGOE7;

// What the factory finds before it builds a hot-point object.
enum class EEditedObject
{
    None,   // the object finds its model object itself
    Symbol, // the current symbol
    Jumper, // the current jumper (the object finds it again itself)
    Image,  // the current apparatus image
};

struct SEditedObject
{
    CUGOBase* pSymbol = nullptr;
    CUGOE7* pImage = nullptr;
};

class CRuntimeInterfaceFactory
{
public:
    static constexpr std::int32_t kHotPoint = 1;
    static constexpr std::int32_t kExternal = 2;
    // The symbol being designed (not a project's object).
    static constexpr std::int32_t kDesignSymbol = 8022;

    // A new object with one reference; null when none.
    using FnCreate = std::function<void*(const SEditedObject&)>;

    CRuntimeInterfaceFactory(std::int32_t nRequestKind, std::int32_t nTypeCode)
        : m_nRequestKind(nRequestKind), m_nTypeCode(nTypeCode)
    {
    }
    virtual ~CRuntimeInterfaceFactory() = default;

    // The object for the request, with one reference; null for an unknown code or kind, a code
    // whose class is not registered, and when the object being edited is not found.
    void* Create() const;

    // Whether the table has a row of the code for the request kind.
    static bool IsKnown(std::int32_t nRequestKind, std::int32_t nTypeCode);
    // Registers the class of a code of the table (replacing one); false for a code outside it.
    static bool Register(std::int32_t nRequestKind, std::int32_t nTypeCode, FnCreate create);
    static void Unregister(std::int32_t nRequestKind, std::int32_t nTypeCode);

    // The symbol of the host object being edited, or null. Keeps the id and kind it found last:
    // an object without an id gets the last one again while it exists.
    static CUGOBase* GetCurrentUGO(std::int32_t nTypeCode);
    static CJumper* GetCurrentJumper();
    static CUGOE7* GetCurrentUGOE7();
    // The host object being edited in the active document; 0 when none.
    static std::uint32_t EditedReference();
    // Forgets the last symbol.
    static void ForgetLastUGO();

private:
    std::int32_t m_nRequestKind;
    std::int32_t m_nTypeCode;
};
