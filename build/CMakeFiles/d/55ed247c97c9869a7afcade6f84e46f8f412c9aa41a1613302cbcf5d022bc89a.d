tools/rb_dbbau_autogen/timestamp: \
  /work/main/tools/CMakeLists.txt \
  /work/main/tools/DatenbankBau.cpp \
  /work/main/tools/DatenbankBau.h \
  /usr/bin/cmake
