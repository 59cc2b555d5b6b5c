# Copies SOURCE to DESTINATION only when nothing is there yet: the settings file next to
# the program holds the player's name and options, and a rebuild must not reset them.
if(NOT EXISTS "${DESTINATION}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
