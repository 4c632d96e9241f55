# Assembles the packaged resources in one folder, as the application's
# package holds them: everything under Resources/ (less the build's own
# files) and the built game database at its root. file(COPY) skips files
# whose time stamps already match, so a rebuild copies only what changed.
# Run with -DSOURCE=<Resources/> -DDATABASE=<built ZorvikDB.db> -DPACKAGE=<folder>.
file(COPY ${SOURCE}/ DESTINATION ${PACKAGE}
     PATTERN "CMakeLists.txt" EXCLUDE
     PATTERN "*.cmake" EXCLUDE
     PATTERN "*.sql" EXCLUDE
     PATTERN "db" EXCLUDE)
file(COPY ${DATABASE} DESTINATION ${PACKAGE})
