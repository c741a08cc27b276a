/*
 * Builds a headless canvas with a merge panel, its grid and a drag layer for UI tests. Member
 * initializers create the objects in declaration order, parents before children, and the
 * constructor body then sizes them and adds the components. Console logging stays off while a
 * scene exists.
 */
#pragma once

#include <memory>

#include "Assets/Gameplay/MergeFieldTemplates.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/MergePanel/MergePanelView.h"
#include "Scripts/UI/Utils/DragHelper.h"

namespace Tests::UI {

// The destructor switches the console on whatever its state was before.
struct QuietLog {
    QuietLog() { Platform::Log::SetConsoleEnabled(false); }
    ~QuietLog() { Platform::Log::SetConsoleEnabled(true); }
};

// The gameplay scene's merge field part, headless: a 1000 x 1000 screen with a 1000 x 1000 panel
// in its middle holding the grid (spacing 20), and the drag layer above it.
struct FieldScene {
    FieldScene() {
        runtime.SetScreenSize({1000.0f, 1000.0f});
        // Anchors at opposite corners with a zero size delta make a rectangle fill its parent,
        // here the 1000 x 1000 screen.
        canvas.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        canvas.Rect().SetSizeDelta({0.0f, 0.0f});
        panel.Rect().SetSizeDelta({1000.0f, 1000.0f});
        gridObject.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        gridObject.Rect().SetSizeDelta({0.0f, 0.0f});
        grid = &gridObject.AddComponent<Platform::UI::GridLayoutGroup>();
        grid->SetSpacing({20.0f, 20.0f});
        grid->SetConstraint(Platform::UI::GridConstraint::FixedColumnCount);
        dragLayer.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        dragLayer.Rect().SetSizeDelta({0.0f, 0.0f});
        dragHelper = &dragLayer.AddComponent<::UI::Utils::DragHelper>();
        view = &panel.AddComponent<::UI::MergePanel::MergePanelView>(::UI::MergePanel::MergePanelView::Parts{
            panel.Rect(), *grid, Assets::Gameplay::MakeCellTemplate(), Assets::Gameplay::MakeMinerTemplate()});
    }

    // Comes before the runtime, so the console is silent while the runtime is built and until it
    // has been destroyed.
    QuietLog quiet;
    Platform::Engine::Runtime runtime;
    Platform::Engine::GameObject& canvas = runtime.ActiveScene().CreateRoot("Canvas");
    Platform::Engine::GameObject& panel = canvas.CreateChild("MergePanel");
    Platform::Engine::GameObject& gridObject = panel.CreateChild("Grid");
    Platform::Engine::GameObject& animationLayer = canvas.CreateChild("Animations");
    Platform::Engine::GameObject& effects = canvas.CreateChild("Effects");
    Platform::Engine::GameObject& blueBox = canvas.CreateChild("BlueBox");
    // Created after its siblings, which puts a dragged miner above the rest of the canvas.
    Platform::Engine::GameObject& dragLayer = canvas.CreateChild("DragLayer");
    Platform::UI::GridLayoutGroup* grid = nullptr;
    ::UI::Utils::DragHelper* dragHelper = nullptr;
    ::UI::MergePanel::MergePanelView* view = nullptr;
};

} // namespace Tests::UI
