#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/Vector.h"
#include "Scripts/UI/MergePanel/CellView.h"
#include "Scripts/UI/MergePanel/MinerView.h"

namespace Assets::Gameplay {

// The merge field's templates as the scene editor authors them.
//
// A cell: a catching background, then the filled background, the powered look with its scrolling
// matrix, and the highlight, each stretched over the cell and hidden until its value shows it.
Platform::Engine::Template<UI::MergePanel::CellView> MakeCellTemplate(
    Platform::Engine::Vec2 matrixSpeed = {0.0f, 0.5f});

// A miner: a square centred on its parent's origin that catches the pointer, with the open state
// (icon and level text) and the closed state (box image).
Platform::Engine::Template<UI::MergePanel::MinerView> MakeMinerTemplate();

} // namespace Assets::Gameplay
