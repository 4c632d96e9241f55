# Run in place of a generator's --check where no python3 was found at configure time.
message(FATAL_ERROR "python3 is missing, so ${SCRIPT} --check cannot run: install the packages of scripts/packages.txt and configure again")
