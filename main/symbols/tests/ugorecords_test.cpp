#include "main/symbols/ugoe3.h"

#include <gtest/gtest.h>
