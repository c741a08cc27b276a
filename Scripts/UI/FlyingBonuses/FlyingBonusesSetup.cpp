#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"

#include "Platform/Log/Log.h"
#include "Scripts/GameCore/Data/BonusNames.h"
#include "Platform/Engine/Runtime.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"

#include <algorithm>
#include <utility>

namespace UI::FlyingBonuses {

using Orvel::Core::State::Data::BoostType;
using Platform::Engine::Ref;

FlyingBonusesSetup::FlyingBonusesSetup(Parts parts)
    : _bonusPrefab(std::move(parts.bonusPrefab)), _container(std::move(parts.container)),
      _moneyBonusRewardPrefab(std::move(parts.moneyBonusRewardPrefab)), _leftMarker(std::move(parts.leftMarker)),
      _rightMarker(std::move(parts.rightMarker)) {
    const ::Utils::MVVM::RequiredParts required("FlyingBonusesSetup");
    required(_bonusPrefab, "bonusPrefab")(_container, "container")(_moneyBonusRewardPrefab, "moneyBonusRewardPrefab");
    required(_leftMarker, "leftMarker")(_rightMarker, "rightMarker");
}

void FlyingBonusesSetup::Setup(std::shared_ptr<GameCore::Connectors::BonusConnector> bonusConnector,
                               std::shared_ptr<GameCore::Connectors::PopupsConnector> popupsConnector,
                               std::shared_ptr<Utils::IResourceHelper> resourceHelper,
                               std::shared_ptr<GameCore::Connectors::AdsConnector> adsConnector) {
    _bonusConnector = std::move(bonusConnector);
    _popupsConnector = std::move(popupsConnector);
    _resourceHelper = std::move(resourceHelper);
    _adsConnector = std::move(adsConnector);
    _subscriptions.Add(_bonusConnector->AddBonusEvent().Subscribe({this, &FlyingBonusesSetup::AddBonus}));
    _subscriptions.Add(_bonusConnector->UseBonusEvent().Subscribe({this, &FlyingBonusesSetup::UseBonus}));
}

void FlyingBonusesSetup::AddBonus(const GameCore::Data::AddBonusData& data) {
    const std::string id = data.Id();
    // Looked up first, so that a bonus without authored art never reaches the screen or its
    // flight, and is told once.
    auto record = _resourceHelper->GetBonusDataById(id);
    if (!record) {
        Platform::Log::Error("No flying bonus authored for \"" + id + "\"; it is not shown");
        return;
    }
    auto viewModel = std::make_shared<BonusViewModel>(_resourceHelper->GetBonusIconByType(id));
    BonusView& made = _bonusPrefab.Instantiate(*_container);
    Ref<BonusView> view(made);

    // The answer to the tap may come after this behaviour is gone: it reaches it through a Ref.
    made.Add(made.ClickEvent().Subscribe([self = Ref<FlyingBonusesSetup>(*this), view, id] {
        if (BonusView* tapped = view.Get(); tapped != nullptr) {
            tapped->GetGameObject().SetActive(false);
        }
        if (FlyingBonusesSetup* setup = self.Get(); setup != nullptr) {
            setup->TryToUseBonus(id);
        }
    }));
    made.Bind(std::move(viewModel));
    _bonuses.push_back(view);

    Rotate(view).Forget();
    Move(view, std::move(*record)).Forget();
}

void FlyingBonusesSetup::TryToUseBonus(const std::string& id) {
    if (id == GameCore::Data::BonusNames::Wallet) {
        _bonusConnector->UseBonus(id);
        return;
    }
    _popupsConnector->ShowBonus(id, [bonuses = _bonusConnector, ads = _adsConnector, id] {
        ads->ShowRewarded([bonuses, id](bool watched) {
            if (watched) {
                bonuses->UseBonus(id);
            }
        });
    });
}

void FlyingBonusesSetup::UseBonus(const GameCore::Data::UseBonusData& data) {
    if (_bonuses.empty()) {
        return;
    }
    const Ref<BonusView> last = _bonuses.back();
    if (data.BoostType() == BoostType::Money && last) {
        auto viewModel = std::make_shared<MoneyBonusRewardViewModel>(data.Value());
        MoneyBonusRewardView& reward = _moneyBonusRewardPrefab.Instantiate(*_container);
        reward.Rect().SetPosition(last->Rect().Position());
        reward.Bind(std::move(viewModel));
        Platform::Engine::Destroy(reward.GetGameObject(), MoneyRewardSeconds);
    }
    RemoveBonus(last);
}

void FlyingBonusesSetup::RemoveBonus(const Ref<BonusView>& view) {
    const auto listed = std::find(_bonuses.begin(), _bonuses.end(), view);
    if (listed == _bonuses.end()) {
        return;
    }
    _bonuses.erase(listed);
    if (BonusView* alive = view.Get(); alive != nullptr) {
        Platform::Engine::Destroy(alive->GetGameObject());
    }
}

bool FlyingBonusesSetup::IsListed(const Ref<BonusView>& view) const {
    return std::find(_bonuses.begin(), _bonuses.end(), view) != _bonuses.end();
}

} // namespace UI::FlyingBonuses
