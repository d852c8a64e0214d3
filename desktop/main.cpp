// aerilo: the desktop host. Parses the command line and hands over to Host.

#include "ApplicationFactory.h"
#include "Host.h"
#include "OptionParser.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using aerilo::desktop::Host;
    using aerilo::desktop::OptionParser;
    const OptionParser::Result parsed =
        OptionParser::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (parsed.outcome) {
    case OptionParser::Outcome::HELP:
        std::cout << OptionParser::usage();
        return Host::EXIT_OK;
    case OptionParser::Outcome::REFUSED:
        std::cerr << "aerilo: " << parsed.error << "\nTry 'aerilo --help'.\n";
        return Host::EXIT_REFUSED;
    case OptionParser::Outcome::RUN:
        break;
    }
    // Whatever slips through is said and ends the run as a failure, never as
    // an abort.
    try {
        return Host::run(parsed.options, aerilo::desktop::createApplication);
    } catch (const std::exception& error) {
        std::cerr << "aerilo: " << error.what() << "\n";
        return Host::EXIT_FAILED;
    }
}
