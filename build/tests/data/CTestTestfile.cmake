# CMake generated Testfile for 
# Source directory: /work/main/tests/data
# Build directory: /work/main/build/tests/data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_datenlayer]=] "/work/main/build/tst_datenlayer")
set_tests_properties([=[tst_datenlayer]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=/work/main/build/tests/data/einstellungen-tst_datenlayer;ROLLBOOK_VORLAGE=/work/main/build/tests/vorlage/DB/Daten.mdb;ROLLBOOK_DBBAU=/work/main/build/rbdbbau" FIXTURES_REQUIRED "vorlage" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;8;add_test;/work/main/tests/data/CMakeLists.txt;1;rb_test;/work/main/tests/data/CMakeLists.txt;0;")
