/*
 * Sets up GoogleMock, and GoogleTest with it, before running the tests.
 */
#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
