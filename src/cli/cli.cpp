#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "vedoria/version.h"

namespace vedoria {

int RunCli(int argc, const char* const* argv, std::istream&, std::ostream& out, std::ostream& err) {
  CLI::App app{"Vedoria Calendar: the Hindu almanac (panchang) of a day at a place", "vedoria-cli"};
  app.set_version_flag("--version", std::string("vedoria-cli ") + kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    app.exit(e, out, err);
    return 2;
  }
  return 0;
}

}  // namespace vedoria
