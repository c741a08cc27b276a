/*
 * Gives the engine tests a behaviour that journals its lifecycle callbacks and a guard that
 * silences the console log for its own lifetime. Several recorders can share one journal, which
 * shows the order of callbacks across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"

namespace EngineTests {

// Writes every callback it receives, as "<name>.<Callback>", into a shared journal.
class Recorder : public Platform::Engine::Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { _journal.push_back(_name + "." + what); }

private:
    // Held by reference, so the journal must outlive the recorder, including the callbacks made
    // while it is being destroyed.
    std::vector<std::string>& _journal;
    std::string _name;
};

struct QuietLog {
    QuietLog() { Platform::Log::SetConsoleEnabled(false); }
    ~QuietLog() { Platform::Log::SetConsoleEnabled(true); }
};

} // namespace EngineTests
