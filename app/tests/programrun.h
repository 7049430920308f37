#pragma once
// The program's logic on a copy of the staged sample installation, for the tests that run module
// entries from a project file through the program's commands.
#include <filesystem>
#include <initializer_list>
#include <string>
#include "commandfakes.h"
#include "mainlogic.h"
#include "recordingdesktop.h"
#include "testsupport.h"

struct ProgramRun {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;
    FakeUi ui;
    FakeForms forms;
    MainLogic logic{ui, forms};

    // Copies the staged installation's folders and keeps every material in the GB/T 4732 tables.
    explicit ProgramRun(std::initializer_list<const char*> folders = {"data"}) {
        namespace fs = std::filesystem;
        for (const char* folder : folders)
            fs::copy(fs::path(TARN_STAGE_DIR) / folder, inst.Path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        inst.Write("data/Config.ini", "[DataBase]\nCylinder=0\nSphere=0\nFlange=0\n");
    }
    // Starts the program and opens the project file, with the messages of the start cleared.
    void Open(const std::filesystem::path& project) {
        logic.Start();
        ui.openAnswers.push_back(project.string());
        logic.FileOpen();
        desktop.messages.clear();
    }
};
