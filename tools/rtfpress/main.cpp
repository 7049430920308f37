// The report converter in the installation's BIN folder.
#include <exception>
#include <iostream>
#include "processdesktop.h"
#include "rtfpress.h"

int main(int argc, char** argv) {
    try {
        platform::ProcessDesktop desktop;
        platform::SetDesktop(&desktop);
        int rc = RunRtfPress(std::vector<std::string>(argv + 1, argv + argc), std::cout);
        // The platform layer was given a pointer to a local object, so it is withdrawn before the
        // desktop is destroyed at the end of the block.
        platform::SetDesktop(nullptr);
        return rc;
    } catch (const std::exception& e) {
        std::cerr << "rtfpress: " << e.what() << "\n";
        return 1;
    }
}
