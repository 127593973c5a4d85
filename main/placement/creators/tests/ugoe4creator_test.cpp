#include "main/placement/creators/ugoe4creator.h"
