#include "main/project/documentkinds.h"

std::unique_ptr<CDocumentBase> NewDocumentOfType(CDocContainer* p, int nType)
{
    switch (nType) {
    case 0:
        return std::make_unique<CDocumentE3>(p);
    case 1:
        return std::make_unique<CDocumentE4>(p);
    case 2:
        return std::make_unique<CDocumentE5>(p);
    case 3:
        return std::make_unique<CDocumentE6>(p);
    case 4:
        return std::make_unique<CDocumentE7>(p);
    case 5:
        return std::make_unique<CDocumentRP>(p);
    case 6:
        return std::make_unique<CPE>(p);
    case 7:
        return std::make_unique<CDocumentTE4>(p);
    case 8:
        return std::make_unique<CDocumentTE5>(p);
    case 9:
        return std::make_unique<CDocumentTE6>(p);
    case 10:
        return std::make_unique<CDocumentVP>(p);
    case 12:
        return std::make_unique<CODDocument>(p);
    case 13:
        return std::make_unique<CDocumentSP>(p);
    case 14:
        return std::make_unique<CDocumentMP>(p);
    case 15:
        return std::make_unique<CDocumentTE7>(p);
    case 16:
        return std::make_unique<CDocumentTN>(p);
    case 18:
    case 22:
    case 28:
    case 29:
        return std::make_unique<CDocumentZEVSpc>(p, nType);
    case 20:
    case 26:
        return std::make_unique<CDocumentZEV2d>(p, nType);
    case 30:
        return std::make_unique<CDocumentUser>(p);
    case 31:
        return std::make_unique<CDocumentReport>(p);
    default:
        return nullptr;
    }
}
