// korvel: the program's entry point.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "core/console.h"
#include "core/files.h"
#include "core/main_loop.h"
#include "core/session.h"

namespace {

bool utf8Locale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      std::string_view v{value};
      return v.find("UTF-8") != v.npos || v.find("utf8") != v.npos || v.find("utf-8") != v.npos ||
             v.find("UTF8") != v.npos;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  auto bytes = isatty(STDOUT_FILENO) && utf8Locale() ? korvel::ScreenBytes::Utf8 : korvel::ScreenBytes::Raw;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg{argv[i]};
    if (arg == "--cp437") {
      bytes = korvel::ScreenBytes::Raw;
    } else if (arg == "--utf8") {
      bytes = korvel::ScreenBytes::Utf8;
    } else {
      std::cerr << "usage: korvel [--cp437 | --utf8]\n";
      return 2;
    }
  }
  korvel::Console console{std::cin, std::cout, !isatty(STDIN_FILENO), bytes};
  korvel::FileSystem files{"."};
  korvel::Session session{console, files};
  int status = 0;
  try {
    status = korvel::runProgram(session);
  } catch (const korvel::EndOfInput&) {
    session.closeOutput();
    console.finish();
    std::cerr << "korvel: end of input\n";
    return 1;
  }
  console.finish();
  return status;
}
