# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[vorlage_db]=] "/work/main/build/rbdbbau" "--ziel" "/work/main/build/tests/vorlage/DB/Daten.mdb" "--sql" "/work/main/sql" "--daten" "/work/main/data" "--admin-kennwort" "geheim" "--ersetzen")
set_tests_properties([=[vorlage_db]=] PROPERTIES  ENVIRONMENT "XDG_CONFIG_HOME=/work/main/build/tests/einstellungen-vorlage" FIXTURES_SETUP "vorlage" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;18;add_test;/work/main/tests/CMakeLists.txt;0;")
subdirs("hilfe")
subdirs("data")
subdirs("forms")
subdirs("shell")
