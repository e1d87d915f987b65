// What the game asks of the system that it runs on: storage, installers and a restart.
#pragma once

#include <string>

namespace host {

// The folder for downloads, without a trailing separator. It exists.
std::string getSDPath();

// A desktop has no installer for these, so the file is left where it lies for the player.
void onInstanllApk(const std::string& path);
void onInstanllPatch(const std::string& path, const std::string& md5);

// Ends the frame loop and has main() start the process again.
void restartApplication();
bool isRestartRequested();

// Replaces the process with a new run of the same program; returns only when that fails.
void relaunch(char** arguments);

}  // namespace host
