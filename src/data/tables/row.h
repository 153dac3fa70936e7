#pragma once

#include <string>
#include <vector>

#include "base/decimal.h"
#include "base/json/record.h"

// Runs of numbered columns for a row's field list. The table generator reads the same lists, and knows these two.
// clang-format off
#define KESTROW_FIELDS_1_TO_9(FIELD, Type, stem) \
  FIELD(Type, stem##1) FIELD(Type, stem##2) FIELD(Type, stem##3) FIELD(Type, stem##4) FIELD(Type, stem##5) \
  FIELD(Type, stem##6) FIELD(Type, stem##7) FIELD(Type, stem##8) FIELD(Type, stem##9)
#define KESTROW_FIELDS_0_TO_9(FIELD, Type, stem) FIELD(Type, stem##0) KESTROW_FIELDS_1_TO_9(FIELD, Type, stem)
// clang-format on
