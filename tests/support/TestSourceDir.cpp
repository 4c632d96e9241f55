// Compiled into every test executable with that executable's own
// TEST_SOURCE_DIR, so that the shared fixtures find the test's fixtures/
// without a macro in their headers.
#include "StageTest.h"

#ifndef TEST_SOURCE_DIR
#error "TEST_SOURCE_DIR must name the folder of the test's sources"
#endif

namespace testing_support {

const char* testSourceDir() { return TEST_SOURCE_DIR; }

} // namespace testing_support
