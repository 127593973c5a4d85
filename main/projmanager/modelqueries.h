#pragma once

// Small questions the project manager's commands ask of the model and of the host.

class CCommonItemBase;
class CDocumentBase;

// Same item kind and same id.
bool IsSameApparatus(const CCommonItemBase& a, const CCommonItemBase& b);
// Same type code and same id.
bool IsSameDocument(const CDocumentBase& a, const CDocumentBase& b);
// Whether any document open in the host belongs to a project (carries the library's attribute).
bool IsAnyProjectDocumentOpen();
