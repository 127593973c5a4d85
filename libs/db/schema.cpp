#include "libs/db/schema.h"

#include <QByteArrayView>

namespace VX_DB {

namespace {

using T = CSchema::EType;
using N = CSchema::ENull;
using SColumn = CSchema::SColumn;
constexpr std::uint8_t C = CSchema::TEXT_COLLATE;
constexpr std::uint8_t H = CSchema::TEXT_CHARSET;
constexpr std::uint8_t CH = C | H;

constexpr SColumn Key(const char* szName, T eType = T::Char, int nLength = 32)
{
    return {szName, eType, nLength, N::PrimaryKey, nullptr, 0};
}
constexpr SColumn IdKey(const char* szName = "ID")
{
    return {szName, T::Int, 0, N::PrimaryKey, nullptr, 0};
}

const SColumn kApparatus[] = {Key("ID"), {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0}};
const SColumn kSglb[] = {IdKey(),
                         {"PARENT_ID", T::Int, 0, N::NotNull, nullptr, 0},
                         {"NAME", T::VarChar, 255, N::NotNull, nullptr, CH},
                         {"NUMBER_", T::Int, 0, N::NotNull, "0", 0}};
const SColumn kCableContent[] = {Key("ID"),
                                 {"CABLE_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                 {"PARENT_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                 {"SCREENORTWIST", T::Bit, 0, N::NotNull, "0", 0},
                                 {"NAME", T::VarChar, 32, N::NotNull, nullptr, CH}};
const SColumn kCables[] = {Key("ID"),
                           {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                           {"DIAMETER", T::Float, 0, N::NotNull, nullptr, 0}};
const SColumn kClamps[] = {Key("ID"),
                           {"PART_ID", T::Char, 32, N::NotNull, nullptr, 0},
                           {"NUMBER_", T::VarChar, 32, N::NotNull, nullptr, CH},
                           {"WIRE_NUMBER", T::VarChar, 40, N::Null, nullptr, CH},
                           {"MAX_SECTION_VALUE", T::Float, 0, N::NotNull, "0", 0},
                           {"MAX_CONNECTION_NUMBER", T::SmallInt, 0, N::NotNull, "0", 0},
                           {"WIRING", T::SmallInt, 0, N::NotNull, "0", 0},
                           {"DIAMETER", T::Float, 0, N::NotNull, "0", 0},
                           {"LUG", T::SmallInt, 0, N::NotNull, "0", 0}};
const SColumn kClampsReferences[] = {Key("ID"),
                                     {"IMAGE_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                     {"CLAMP_ID", T::Char, 32, N::Null, nullptr, 0},
                                     {"UGOCLAMP_ID", T::Int, 0, N::Null, nullptr, 0}};
const SColumn kColors[] = {IdKey(), {"NAME", T::VarChar, 50, N::NotNull, nullptr, CH}};
const SColumn kFastenerImages[] = {IdKey(),
                                   {"FASTENER_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                   {"UGO_REFERENCE", T::Char, 32, N::Null, nullptr, 0}};
const SColumn kFasteners[] = {Key("ID"),
                              {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                              {"DIAMETER_MIN", T::Float, 0, N::NotNull, "0", 0},
                              {"DIAMETER_MAX", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kHierarchy[] = {IdKey(),
                              {"PARENT_ID", T::Int, 0, N::NotNull, nullptr, 0},
                              {"NAME", T::VarChar, 255, N::NotNull, nullptr, CH},
                              {"NUMBER_", T::SmallInt, 0, N::NotNull, nullptr, 0},
                              {"COLOR_IND", T::Int, 0, N::Null, "-1", 0}};
const SColumn kImages[] = {Key("ID"),
                           {"APPARATUS_ID", T::Char, 32, N::NotNull, nullptr, 0},
                           {"UGO_REFERENCE", T::Char, 32, N::Null, nullptr, 0},
                           {"TYPE_", T::SmallInt, 0, N::NotNull, "0", 0}};
const SColumn kLinks[] = {Key("ID"),
                          {"RECORD_FROM_ID", T::Char, 32, N::NotNull, nullptr, 0},
                          {"TO_ID", T::Char, 32, N::NotNull, nullptr, 0},
                          {"WHERE_TO", T::SmallInt, 0, N::NotNull, nullptr, 0},
                          {"QUANTITY", T::SmallInt, 0, N::NotNull, nullptr, 0}};
const SColumn kLugs[] = {Key("ID"),
                         {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                         {"TYPE_", T::SmallInt, 0, N::NotNull, nullptr, 0},
                         {"DIAMETER", T::Float, 0, N::NotNull, "0", 0},
                         {"SECTION_", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kMaterials[] = {IdKey(), {"NAME", T::VarChar, 40, N::NotNull, nullptr, CH}};
const SColumn kMetalValues[] = {IdKey(),
                                {"COLUMN_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                {"VALUE_", T::Float, 0, N::NotNull, nullptr, 0}};
const SColumn kMetals[] = {IdKey(), {"NAME", T::VarChar, 40, N::NotNull, nullptr, CH}};
const SColumn kMetalsColumns[] = {IdKey(),
                                  {"TABLE_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                  {"METAL_NAME_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                  {"ININFO", T::Bit, 0, N::NotNull, "0", 0},
                                  {"ISEQUAL", T::Bit, 0, N::NotNull, "0", 0},
                                  {"FROMLIST", T::Bit, 0, N::NotNull, "0", 0}};
const SColumn kOtherProduces[] = {Key("ID"),
                                  {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                  {"UGO_REFERENCE", T::Char, 32, N::Null, nullptr, 0}};
const SColumn kParts[] = {Key("ID"),
                          {"APPARATUS_ID", T::Char, 32, N::NotNull, nullptr, 0},
                          {"NAME", T::VarChar, 40, N::Null, nullptr, CH},
                          {"TYPE_", T::SmallInt, 0, N::NotNull, "0", 0},
                          {"COMMENT_", T::VarChar, 200, N::Null, nullptr, 0}};
const SColumn kPartsReferences[] = {Key("ID"),
                                    {"IMAGE_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                    {"PART_ID", T::Char, 32, N::Null, nullptr, 0},
                                    {"TEXTFIELD_BCO", T::VarChar, 255, N::NotNull, nullptr, H}};
const SColumn kRecords[] = {Key("ID"),
                            {"TABLE_ID", T::Int, 0, N::NotNull, nullptr, 0},
                            {"NUMBER_", T::Int, 0, N::NotNull, nullptr, 0},
                            {"GROUP_", T::VarChar, 150, N::NotNull, nullptr, CH},
                            {"NAME", T::VarChar, 512, N::NotNull, nullptr, CH},
                            {"GOST", T::VarChar, 90, N::Null, nullptr, CH},
                            {"DOCUMENT_NAME", T::VarChar, 60, N::Null, nullptr, CH},
                            {"DOCUMENT_FORM", T::VarChar, 8, N::Null, nullptr, CH},
                            {"OKP", T::VarChar, 255, N::Null, nullptr, CH},
                            {"SUPPLIER_ID", T::Int, 0, N::Null, nullptr, 0},
                            {"KIND", T::SmallInt, 0, N::Null, nullptr, 0},
                            {"MASS", T::Float, 0, N::NotNull, "0", 0},
                            {"AVAILABLE", T::Bit, 0, N::NotNull, "0", 0},
                            {"PURCHASABLE", T::Bit, 0, N::NotNull, "0", 0},
                            {"TEXT_HELP", T::VarChar, 2048, N::Null, nullptr, CH},
                            {"GRAPH_HELP", T::Image, 0, N::Null, nullptr, 0},
                            {"LENGTH_", T::Float, 0, N::Null, "0", 0},
                            {"WIDTH", T::Float, 0, N::Null, "0", 0},
                            {"DIAMETER", T::Float, 0, N::Null, "0", 0},
                            {"HIGHT", T::Float, 0, N::Null, "0", 0},
                            {"RISE_MIN", T::Float, 0, N::Null, "0", 0},
                            {"RISE_MAX", T::Float, 0, N::Null, "0", 0},
                            {"COLOR_IND", T::Int, 0, N::Null, "-1", 0},
                            {"OTHER_FIELD_INT", T::Int, 0, N::Null, nullptr, 0},
                            {"OTHER_FIELD_NAME", T::SmallInt, 0, N::Null, nullptr, 0}};
const SColumn kSettings[] = {IdKey(),
                             {"SORT_UGO", T::SmallInt, 0, N::NotNull, "0", 0},
                             {"VERSION", T::SmallInt, 0, N::NotNull, "0", 0},
                             {"VARIANT", T::SmallInt, 0, N::NotNull, "0", 0}};
const SColumn kSheathes[] = {Key("ID"),
                             {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                             {"INTERNAL_X", T::Float, 0, N::NotNull, "0", 0},
                             {"INTERNAL_Y", T::Float, 0, N::NotNull, "0", 0},
                             {"INTERNAL_DIAMETER", T::Float, 0, N::NotNull, "0", 0},
                             {"EXTERNAL_X", T::Float, 0, N::NotNull, "0", 0},
                             {"EXTERNAL_Y", T::Float, 0, N::NotNull, "0", 0},
                             {"EXTERNAL_DIAMETER", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kSprCharCode[] = {IdKey(),
                                {"CODE", T::VarChar, 40, N::Null, nullptr, CH},
                                {"DESCRIPTION", T::VarChar, 255, N::NotNull, nullptr, CH}};
const SColumn kSprClampDiameter[] = {IdKey(), {"DIAMETER", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kSprLugDiameter[] = {IdKey(), {"DIAMETER", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kSprRecDocForm[] = {IdKey(),
                                  {"DOCUMENT_FORM", T::VarChar, 8, N::Null, nullptr, CH},
                                  {"CLASS", T::SmallInt, 0, N::NotNull, "1", 0}};
const SColumn kSprRecDocName[] = {IdKey(),
                                  {"DOCUMENT_NAME", T::VarChar, 60, N::NotNull, nullptr, CH},
                                  {"CLASS", T::SmallInt, 0, N::NotNull, "1", 0}};
const SColumn kSprRecGost[] = {IdKey(),
                               {"GOST", T::VarChar, 60, N::NotNull, nullptr, CH},
                               {"CLASS", T::SmallInt, 0, N::NotNull, "1", 0}};
const SColumn kSprRecGroup[] = {IdKey(),
                                {"GROUP_", T::VarChar, 100, N::NotNull, nullptr, CH},
                                {"CLASS", T::SmallInt, 0, N::NotNull, "1", 0}};
const SColumn kSprRecName[] = {IdKey(),
                               {"NAME", T::VarChar, 512, N::NotNull, nullptr, CH},
                               {"CLASS", T::SmallInt, 0, N::NotNull, "1", 0}};
const SColumn kSprSheatheIntDiameter[] = {IdKey(),
                                          {"INTERNAL_DIAMETER", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kSprTechValues[] = {IdKey(),
                                  {"COLUMN_NAME_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                  {"TECHVALUE", T::VarChar, 250, N::NotNull, nullptr, CH}};
const SColumn kSprWireSection[] = {IdKey(), {"SECTION_", T::Float, 0, N::NotNull, "0", 0}};
const SColumn kSupplier[] = {IdKey(), {"NAME", T::VarChar, 255, N::NotNull, nullptr, CH}};
const SColumn kTables[] = {IdKey(),
                           {"PARENT_ID", T::Int, 0, N::NotNull, nullptr, 0},
                           {"NAME", T::VarChar, 255, N::NotNull, nullptr, CH},
                           {"CLASS", T::SmallInt, 0, N::NotNull, nullptr, 0},
                           {"ININFO", T::Int, 0, N::NotNull, "0", 0},
                           {"ISEQUAL", T::Int, 0, N::NotNull, "0", 0},
                           {"FROMLIST", T::Int, 0, N::NotNull, "0", 0},
                           {"UNIT", T::SmallInt, 0, N::NotNull, "0", 0},
                           {"COLOR_IND", T::Int, 0, N::Null, "-1", 0}};
const SColumn kTechColumNames[] = {IdKey(), {"NAME", T::VarChar, 250, N::NotNull, nullptr, CH}};
const SColumn kTechColums[] = {IdKey(),
                               {"TABLE_ID", T::Int, 0, N::NotNull, nullptr, 0},
                               {"COLUMN_NAME_ID", T::Int, 0, N::NotNull, nullptr, 0},
                               {"ININFO", T::Bit, 0, N::NotNull, "0", 0},
                               {"ISEQUAL", T::Bit, 0, N::NotNull, "0", 0},
                               {"FROMLIST", T::Bit, 0, N::NotNull, "0", 0}};
const SColumn kTechValues[] = {IdKey(),
                               {"COLUMN_ID", T::Int, 0, N::NotNull, nullptr, 0},
                               {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                               {"VALUE_", T::VarChar, 250, N::NotNull, nullptr, CH}};
const SColumn kTextHelp[] = {IdKey(),
                             {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                             {"NAME", T::VarChar, 255, N::NotNull, nullptr, CH},
                             {"PDF_FILE", T::Image, 0, N::Null, nullptr, 0}};
const SColumn kTextHelpTb[] = {IdKey(),
                               {"TABLE_ID", T::Int, 0, N::NotNull, nullptr, 0},
                               {"NAME", T::VarChar, 255, N::NotNull, nullptr, H},
                               {"PDF_FILE", T::Image, 0, N::Null, nullptr, 0}};
const SColumn kUgo[] = {Key("ID"),
                        {"UGO", T::Image, 0, N::Null, nullptr, 0},
                        {"IMAGE", T::Image, 0, N::Null, nullptr, 0},
                        {"SGLB_ID", T::Int, 0, N::NotNull, nullptr, 0},
                        {"NAME", T::VarChar, 255, N::NotNull, nullptr, H},
                        {"NUMBER_", T::Int, 0, N::Null, nullptr, 0},
                        {"DESCRIPTION", T::Text, 0, N::Null, nullptr, CH},
                        {"ICON", T::Image, 0, N::Null, nullptr, 0},
                        {"TYPE_", T::SmallInt, 0, N::NotNull, "0", 0}};
const SColumn kWires[] = {IdKey(),
                          {"CONTENT_ID", T::Char, 32, N::NotNull, nullptr, 0},
                          {"COLOR_ID", T::Int, 0, N::NotNull, nullptr, 0},
                          {"SECTION_", T::Float, 0, N::NotNull, "0", 0},
                          {"EXTERNAL_DIAMETER", T::Float, 0, N::NotNull, "0", 0},
                          {"MATERIAL_ID", T::Int, 0, N::NotNull, nullptr, 0},
                          {"COAX", T::Bit, 0, N::NotNull, nullptr, 0}};
const SColumn kReportForms[] = {Key("ID"),
                                {"NAME", T::VarChar, 255, N::NotNull, nullptr, 0},
                                {"XML_FILE", T::Image, 0, N::NotNull, nullptr, 0},
                                {"PREVIEW", T::Image, 0, N::Null, nullptr, 0},
                                {"CATALOG_ID", T::Int, 0, N::NotNull, "0", 0},
                                {"NUMBER_", T::Int, 0, N::NotNull, "0", 0}};
const SColumn kReportCatalog[] = {IdKey(),
                                  {"PARENT_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                  {"NAME", T::VarChar, 255, N::NotNull, nullptr, 0},
                                  {"NUMBER_", T::Int, 0, N::NotNull, nullptr, 0}};
const SColumn kModelReference[] = {IdKey(),
                                   {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                   {"TYPE_", T::TinyInt, 0, N::NotNull, nullptr, 0},
                                   {"REFERENCE_", T::VarChar, 255, N::NotNull, nullptr, H}};
const SColumn kComprises[] = {IdKey(),
                              {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                              {"POS", T::VarChar, 255, N::NotNull, nullptr, 0},
                              {"GROUP_", T::VarChar, 255, N::Null, nullptr, 0},
                              {"NAME_", T::VarChar, 255, N::Null, nullptr, 0},
                              {"GOST_", T::VarChar, 255, N::Null, nullptr, 0},
                              {"QUANTITY", T::Int, 0, N::NotNull, nullptr, 0},
                              {"NOTES", T::VarChar, 255, N::Null, nullptr, 0}};
const SColumn kKposZev[] = {Key("ID"),
                            {"KPOS", T::VarChar, 50, N::Null, nullptr, 0},
                            {"CODETYPEMODULE", T::VarChar, 50, N::Null, nullptr, 0},
                            {"KTADEFID", T::Char, 32, N::NotNull, nullptr, 0},
                            {"NAMEDEF", T::VarChar, 50, N::Null, nullptr, 0},
                            {"GOSPIDDEF", T::Char, 32, N::NotNull, nullptr, 0},
                            {"GONAMEDEF", T::VarChar, 50, N::Null, nullptr, 0},
                            {"NUMBEROUTSIDECONTACT", T::Int, 0, N::Null, nullptr, 0},
                            {"COMMENTS", T::VarChar, 50, N::Null, nullptr, 0}};
const SColumn kFunctionalityZev[] = {Key("ID"), {"NAME", T::VarChar, 50, N::Null, nullptr, 0}};
const SColumn kCommentsZev[] = {Key("ID"), {"COMMENTS", T::VarChar, 50, N::Null, nullptr, 0}};
const SColumn kGoElementsZev[] = {IdKey(),
                                  {"NAME", T::VarChar, 255, N::Null, nullptr, 0},
                                  {"DATA", T::Image, 0, N::Null, nullptr, 0}};
const SColumn kModelsZev[] = {Key("ID"),
                              {"TABLE_ID", T::Int, 0, N::NotNull, nullptr, 0},
                              {"NAME1", T::VarChar, 50, N::Null, nullptr, 0},
                              {"NAME2", T::VarChar, 50, N::Null, nullptr, 0},
                              {"CODE1", T::Int, 0, N::Null, nullptr, 0},
                              {"CODE2", T::Int, 0, N::Null, nullptr, 0},
                              {"DATA", T::Image, 0, N::Null, nullptr, 0}};
const SColumn kKposToGoZev[] = {Key("ID"),
                                {"KPOS_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                {"GO_ID", T::Int, 0, N::NotNull, nullptr, 0},
                                {"MODEL_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                {"TYPE_", T::TinyInt, 0, N::Null, nullptr, 0},
                                {"ADDADDR", T::Int, 0, N::Null, nullptr, 0},
                                {"KOD_GO", T::VarChar, 255, N::Null, nullptr, 0}};
const SColumn kLpApparatusZev[] = {Key("ID"),
                                   {"TYPE_", T::SmallInt, 0, N::Null, nullptr, 0},
                                   {"ISLOGICAL", T::SmallInt, 0, N::Null, nullptr, 0},
                                   {"MODEL_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                   {"KTM_KTA", T::VarChar, 255, N::Null, nullptr, 0},
                                   {"FULLNAME", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"VOLTAGE", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"ADDRBEGIN", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"ADDREND", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"MASK", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"DIMENSION", T::SmallInt, 0, N::Null, nullptr, 0},
                                   {"PZONE", T::VarChar, 50, N::Null, nullptr, 0},
                                   {"GROUP_", T::VarChar, 150, N::Null, nullptr, 0},
                                   {"GOST", T::VarChar, 90, N::Null, nullptr, 0},
                                   {"COMMENTS", T::VarChar, 50, N::Null, nullptr, 0}};
const SColumn kKomplZev[] = {Key("ID"),
                             {"RECORD_ID", T::Char, 32, N::NotNull, nullptr, 0},
                             {"TYPEMDL", T::Char, 10, N::Null, nullptr, 0},
                             {"SELECTED", T::SmallInt, 0, N::Null, nullptr, 0},
                             {"QUANTITY", T::Int, 0, N::Null, nullptr, 0}};
const SColumn kSpvvStringsZev[] = {Key("ID"),
                                   {"APP_ID", T::Char, 32, N::NotNull, nullptr, 0},
                                   {"TYPE_", T::TinyInt, 0, N::Null, nullptr, 0},
                                   {"ISO", T::VarChar, 50, N::Null, nullptr, 0}};

const CSchema::STable kTablesList[] = {
    {"APPARATUS", kApparatus, false},
    {"SGLB", kSglb, false},
    {"CableContent", kCableContent, false},
    {"Cables", kCables, false},
    {"Clamps", kClamps, false},
    {"Clamps_references", kClampsReferences, false},
    {"Colors", kColors, false},
    {"Fastener_Images", kFastenerImages, false},
    {"Fasteners", kFasteners, false},
    {"Hierarchy", kHierarchy, false},
    {"Images", kImages, false},
    {"Links", kLinks, false},
    {"Lugs", kLugs, false},
    {"Materials", kMaterials, false},
    {"MetalValues", kMetalValues, false},
    {"Metals", kMetals, false},
    {"MetalsColumns", kMetalsColumns, false},
    {"Other_Produces", kOtherProduces, false},
    {"Parts", kParts, false},
    {"Parts_References", kPartsReferences, false},
    {"Records", kRecords, false},
    {"Settings", kSettings, false},
    {"Sheathes", kSheathes, false},
    {"SprCharCode", kSprCharCode, false},
    {"SprClampDiameter", kSprClampDiameter, false},
    {"SprLugDiameter", kSprLugDiameter, false},
    {"SprRecDocForm", kSprRecDocForm, false},
    {"SprRecDocName", kSprRecDocName, false},
    {"SprRecGost", kSprRecGost, false},
    {"SprRecGroup", kSprRecGroup, false},
    {"SprRecName", kSprRecName, false},
    {"SprSheatheIntDiameter", kSprSheatheIntDiameter, false},
    {"SprTechValues", kSprTechValues, false},
    {"SprWireSection", kSprWireSection, false},
    {"Supplier", kSupplier, false},
    {"Tables", kTables, false},
    {"TechColum_Names", kTechColumNames, false},
    {"TechColums", kTechColums, false},
    {"TechValues", kTechValues, false},
    {"TextHelp", kTextHelp, false},
    {"TextHelp_Tb", kTextHelpTb, false},
    {"UGO", kUgo, false},
    {"Wires", kWires, false},
    {"REPORT_FORMS", kReportForms, false},
    {"REPORT_CATALOG", kReportCatalog, false},
    {"MODEL_REFERENCE", kModelReference, false},
    {"COMPRISES", kComprises, false},
    {"KPOS_ZEV", kKposZev, true},
    {"FUNCTIONALITY_ZEV", kFunctionalityZev, true},
    {"COMMENTS_ZEV", kCommentsZev, true},
    {"GoElements_ZEV", kGoElementsZev, true},
    {"Models_ZEV", kModelsZev, true},
    {"KPOSToGo_ZEV", kKposToGoZev, true},
    {"LPApparatus_ZEV", kLpApparatusZev, true},
    {"Kompl_ZEV", kKomplZev, true},
    {"SPVVSTRINGS_ZEV", kSpvvStringsZev, true},
};

// In the order of the InterBase and file-database key statements.
const CSchema::SForeignKey kKeys[] = {
    {"APPARATUS", "RECORD_ID", "Records", "FK_AppRec", true, "FK_APPARATUS", true,
     "FK_Apparatus_Records", true, false},
    {"CableContent", "CABLE_ID", "Cables", "FK_CableContent_Cables", true, "FK_CABLECONTENT", true,
     "FK_CableContent_Cables", true, false},
    {"Cables", "RECORD_ID", "Records", "FK_CabRec", true, "FK_CABLES", true, "FK_Cables_Records",
     true, false},
    {"Clamps", "PART_ID", "Parts", "FK_Clamps_Parts", true, "FK_CLAMPS", true, "FK_Clamps_Parts",
     true, false},
    {"Clamps_references", "IMAGE_ID", "Images", "FK_ClmRefImg", true, "FK_CLAMPS_REFERENCES", true,
     "FK_Clamps_References_Images", true, false},
    {"Fasteners", "RECORD_ID", "Records", "FK_FastRec", true, "FK_FASTENERS", true,
     "FK_Fasteners_Records", true, false},
    {"Fastener_Images", "FASTENER_ID", "Fasteners", "FK_Fastener_Images_Fasteners", true,
     "FK_FASTENER_IMAGES", true, "FK_Fastener_Images_Fasteners", true, false},
    {"Fastener_Images", "UGO_REFERENCE", "UGO", "FK_Fastener_Images_UGO", true,
     "FK_FASTENER_IMAGES1", false, "FK_Fastener_Images_Ugo", false, false},
    {"Images", "APPARATUS_ID", "APPARATUS", "FK_ImgApparatus", true, "FK_IMAGES", true,
     "FK_Images_Apparatus", true, false},
    {"Images", "UGO_REFERENCE", "UGO", "FK_ImgUGO", false, "FK_IMAGES1", false, "FK_Images_Ugo",
     false, false},
    {"Links", "RECORD_FROM_ID", "Records", "FK_LinkRec", true, "FK_LINKS", true, "FK_Links_Records",
     true, false},
    {"Lugs", "RECORD_ID", "Records", "FK_LugRec", true, "FK_LUGS", true, "FK_Lugs_Records", true,
     false},
    {"MetalsColumns", "TABLE_ID", "Tables", "FK_MetcolTab", true, "FK_METALSCOLUMNS", true,
     "FK_MetalsColumns_Tables", true, false},
    {"MetalsColumns", "METAL_NAME_ID", "Metals", "FK_MetcolMet", false, "FK_METALSCOLUMNS1", false,
     "FK_MetalsColumns_Metals", false, false},
    {"MetalValues", "RECORD_ID", "Records", "FK_MetvalRec", true, "FK_METALVALUES", true,
     "FK_MetalValues_Records", true, false},
    {"MetalValues", "COLUMN_ID", "MetalsColumns", nullptr, false, "FK_METALVALUES1", true,
     "FK_MetalValues_MetalsColumns", false, false},
    {"Other_Produces", "RECORD_ID", "Records", "FK_Other_Produces_Records", true,
     "FK_OTHER_PRODUCES", true, "FK_Other_Produces_Records", true, false},
    {"Other_Produces", "UGO_REFERENCE", "UGO", "FK_Other_Produces_UGO", false, "FK_OTHER_PRODUCES1",
     false, "FK_Other_Produces_Ugo", false, false},
    {"Parts", "APPARATUS_ID", "APPARATUS", "FK_Parts_Apparatus", true, "FK_PARTS", true,
     "FK_Parts_Apparatus", true, false},
    {"Parts_References", "IMAGE_ID", "Images", "FK_Parts_Rerefences_Images", true,
     "FK_PARTS_REFERENCES", true, "FK_Parts_Rerefences_Images", true, false},
    {"Records", "TABLE_ID", "Tables", "FK_RecTab", true, "FK_RECORDS", true, "FK_Records_Tables",
     true, false},
    {"Records", "SUPPLIER_ID", "Supplier", "FK_RecSup", false, "FK_RECORDS1", false,
     "FK_Records_Supplier", false, false},
    {"Sheathes", "RECORD_ID", "Records", "FK_SheathRec", true, "FK_SHEATHES", true,
     "FK_Sheathes_Records", true, false},
    {"SprTechValues", "COLUMN_NAME_ID", "TechColum_Names", "FK_SprTechValues_TechColum_Names", true,
     "FK_SPRTECHVALUES", true, "FK_STV_TechColum_Names", true, false},
    {"Tables", "PARENT_ID", "Hierarchy", "FK_HierTab", true, "FK_TABLES", true,
     "FK_Tables_Hierarchy", true, false},
    {"TechColums", "TABLE_ID", "Tables", "FK_TechcolTab", true, "FK_TECHCOLUMS", true,
     "FK_TechColums_Tables", true, false},
    {"TechColums", "COLUMN_NAME_ID", "TechColum_Names", "FK_TechcolTechcolnam", false,
     "FK_TECHCOLUMS1", false, "FK_TechColums_TechColum_Names", false, false},
    {"TechValues", "RECORD_ID", "Records", "FK_TechvalRec", true, "FK_TECHVALUES", true,
     "FK_TechValues_Records", true, false},
    {"TechValues", "COLUMN_ID", "TechColums", nullptr, false, "FK_TECHVALUES1", true,
     "FK_TechValues_TechColums", true, false},
    {"TextHelp", "RECORD_ID", "Records", "FK_TextHelp_Records", true, "FK_TEXTHELP", true,
     "FK_TextHelp_Records", true, false},
    {"TextHelp_Tb", "TABLE_ID", "Tables", "FK_TextHelp_Tb_Tables", true, "FK_TEXTHELP_TB", true,
     "FK_TextHelp_Tb_Tables", true, false},
    {"UGO", "SGLB_ID", "SGLB", "FK_UgoSglb", true, "FK_UGO", true, "FK_Ugo_Sglb", true, false},
    {"Wires", "CONTENT_ID", "CableContent", "FK_Wires_CableContent", true, "FK_WIRES", true,
     "FK_Wires_CableContent", true, false},
    {"Wires", "COLOR_ID", "Colors", "FK_WirColor", false, "FK_WIRES1", false, "FK_Wires_Colors",
     false, false},
    {"Wires", "MATERIAL_ID", "Materials", "FK_Wires_Materials", false, "FK_WIRES2", false,
     "FK_Wires_Materials", false, false},
    {"REPORT_FORMS", "CATALOG_ID", "REPORT_CATALOG", "FK_RFORMS_RCATALOG", true,
     "FK_RFORMS_RCATALOG", true, "FK_RFORMS_RCATALOG", true, false},
    {"MODEL_REFERENCE", "RECORD_ID", "Records", "FK_MODELREF", true, "FK_MODELREF", true,
     "FK_MODELREF", true, false},
    {"COMPRISES", "RECORD_ID", "Records", "FK_COMPRISES", true, "FK_COMPRISES", true,
     "FK_COMPRISES", true, false},
    {"Models_ZEV", "TABLE_ID", "Tables", "FK_MODELS", true, "FK_MODELS", true, "FK_MODELS", true,
     true},
    {"LPApparatus_ZEV", "MODEL_ID", "Models_ZEV", "FK_MODELS1", true, "FK_MODELS1", true,
     "FK_MODELS1", true, true},
    {"KPOSToGo_ZEV", "MODEL_ID", "Models_ZEV", "FK_MODELS2", true, "FK_MODELS2", true, "FK_MODELS2",
     true, true},
    {"KPOSToGo_ZEV", "KPOS_ID", "KPOS_ZEV", "FK_KPOS_TO_GO1", true, "FK_KPOS_TO_GO1", true,
     "FK_KPOS_TO_GO1", true, true},
    {"KPOSToGo_ZEV", "GO_ID", "GoElements_ZEV", "FK_KPOS_TO_GO2", true, "FK_KPOS_TO_GO2", true,
     "FK_KPOS_TO_GO2", true, true},
    {"SPVVSTRINGS_ZEV", "APP_ID", "LPApparatus_ZEV", "FK_SPVV_APP", true, "FK_SPVV_APP", true,
     "FK_SPVV_APP", true, true},
    {"Kompl_ZEV", "RECORD_ID", "Records", "FK_KOMPL_REC", true, "FK_KOMPL_REC", true,
     "FK_KOMPL_REC", true, true},
};

const CSchema::SIndex kIndexList[] = {
    {"IX_Parent_Id", "IX_PARENT_ID", "IX_Parent_Id", "CableContent", "PARENT_ID"},
    {"IX_Clamp_Id", "IX_CLAMP_ID", "IX_Clamp_Id", "Clamps_references", "CLAMP_ID"},
    {"IX_To_Id", "IX_TO_ID", "IX_To_Id", "Links", "TO_ID"},
    {"IX_Records", "IX_RECORDS", "IX_Records", "Records", "NUMBER_"},
    {"IX_UGO_SGLB_Id", "IX_UGO_SGLB_Id", "IX_UGO_SGLB_Id", "UGO", "SGLB_ID"},
};

} // namespace

std::span<const CSchema::STable> CSchema::Tables()
{
    return kTablesList;
}

std::span<const CSchema::SForeignKey> CSchema::ForeignKeys()
{
    return kKeys;
}

std::span<const CSchema::SIndex> CSchema::Indexes()
{
    return kIndexList;
}

const CSchema::STable* CSchema::FindTable(const char* szName)
{
    for (const STable& table : kTablesList)
        if (QByteArrayView(table.szName).compare(QByteArrayView(szName), Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

} // namespace VX_DB
