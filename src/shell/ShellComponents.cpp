/*
 * Adds the shell's component classes to the registry it is given, each by its type alone.
 */
#include "shell/ShellComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "shell/AdNetwork.hpp"
#include "shell/AdNetworkID_Android.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/LevelSelection.hpp"
#include "shell/LevelStart.hpp"
#include "shell/MainButtons.hpp"
#include "shell/Missions.hpp"
#include "shell/MobileAdsScript.hpp"
#include "shell/Mybutton.hpp"
#include "shell/TimeController.hpp"
#include "shell/Utilsss.hpp"
#include "shell/mainmenu.hpp"

namespace game {

// Each class is a template argument, so its header has to be included above; a new shell component
// needs that include and its own add call here.
void registerShellComponents(engine::ComponentRegistry& r) {
    r.add<TimeController>();
    r.add<GameDialogs>();
    r.add<MobileAdsScript>();
    r.add<LevelStart>();
    r.add<Missions>();
    r.add<LevelSelection>();
    r.add<mainmenu>();
    r.add<MainButtons>();
    r.add<AdNetwork>();
    r.add<AdNetworkID_Android>();
    r.add<Utilsss>();
    r.add<Mybutton>();
}

} // namespace game
