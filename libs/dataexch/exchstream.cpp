#include "libs/dataexch/exchstream.h"

namespace VX_DataExch {

CExchStream::~CExchStream() = default;

} // namespace VX_DataExch
