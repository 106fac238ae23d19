# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder makes vedoria_<version>_<arch>.deb from
# the install rules. The libraries the programs link to are found by dpkg-shlibdeps, with the
# versions this build needs; what they load at run time without linking is named here: the Qt
# platform plugins that open the window, a Devanagari font, the metric stand-ins for the
# window's Latin fonts, the ephemeris files of the sky, the system's time-zone database and the
# gazetteer's library, which the programs load when a search first needs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vedoria)
set(CPACK_PACKAGE_VENDOR "Vedoria Calendar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Vedoria Calendar shows a Gregorian month and computes the Hindu almanac of a chosen day at a
chosen place, offline and in Devanagari: sunrise and sunset, the moon's phases, the tithi and
its ending time, nakshatra, yoga, the rashis of the sun and the moon, the solar ingress, the
lunar month with adhik and nija, the Shaka, Vikram and Kali years, the samvatsara and a note on
auspicious days. The package holds the window program vedoria and the terminal program
vedoria-cli.")
# The project has no public address yet: the maintainer is named without one.
set(CPACK_PACKAGE_CONTACT "The Vedoria Calendar developers")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(vedoria_runtime_depends
    qt6-qpa-plugins
    "fonts-noto-core | fonts-lohit-deva"
    fonts-liberation
    swe-basic-data
    tzdata
    libgeonames0)
list(JOIN vedoria_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
