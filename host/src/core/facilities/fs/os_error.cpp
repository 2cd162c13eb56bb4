#include "facilities/fs/os_error.hpp"

#include <locale.h>  // NOLINT(modernize-deprecated-headers): newlocale is POSIX
#include <string.h>  // NOLINT(modernize-deprecated-headers): strerror_l is POSIX

namespace kestrova::facilities {

namespace {

// GTK sets the process locale from the environment, which would translate
// strerror's texts; the "C" locale object keeps them untranslated.
locale_t untranslated_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

std::string os_error_text(int error_number) {
  const locale_t locale = untranslated_locale();
  std::string message = locale != nullptr ? strerror_l(error_number, locale)
                                          : "Unknown error " + std::to_string(error_number);
  return message + " (os error " + std::to_string(error_number) + ")";
}

}  // namespace kestrova::facilities
