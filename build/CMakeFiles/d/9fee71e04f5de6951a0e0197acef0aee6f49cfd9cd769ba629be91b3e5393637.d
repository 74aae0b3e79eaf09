tests/hilfe/rb_testhilfe_autogen/timestamp: \
  /work/main/tests/hilfe/CMakeLists.txt \
  /work/main/tests/hilfe/SkriptDialoge.h \
  /work/main/tests/hilfe/TestUmgebung.cpp \
  /work/main/tests/hilfe/TestUmgebung.h \
  /usr/bin/cmake
