tools/rbdbbau_autogen/timestamp: \
  /work/main/tools/CMakeLists.txt \
  /work/main/tools/rbdbbau.cpp \
  /usr/bin/cmake
