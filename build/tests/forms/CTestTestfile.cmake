# CMake generated Testfile for 
# Source directory: /work/main/tests/forms
# Build directory: /work/main/build/tests/forms
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
