/*
 * Registers the components around the games, from the loading screen to the statistics and album
 * pages. NameCategories goes in through Record, the others through Add. This is the last group
 * that RegisterAllComponents runs, and both ToolScene and the headless run finish that call before
 * they build the World and load a scene into it.
 */
#include "app/game_components.h"
#include "engine/registry.h"
#include "shell/achievements.h"
#include "shell/advertising.h"
#include "shell/chosen_mark.h"
#include "shell/collection_album.h"
#include "shell/drop_button.h"
#include "shell/empty_list_note.h"
#include "shell/fps.h"
#include "shell/fps_status.h"
#include "shell/house_advert.h"
#include "shell/inventory_filter.h"
#include "shell/load_app.h"
#include "shell/menu.h"
#include "shell/name_categories.h"
#include "shell/notice.h"
#include "shell/obj_deactive.h"
#include "shell/profil_end_gps.h"
#include "shell/promokod.h"
#include "shell/quick_open_switch.h"
#include "shell/restore_prompt.h"
#include "shell/save_copies.h"
#include "shell/settings_games.h"
#include "shell/sound_switch.h"
#include "shell/statistics_page.h"
#include "shell/swich_categories.h"
#include "shell/toast.h"
#include "shell/vote_merket.h"

namespace lootline {

// A new shell component needs both its header included above and an Add here; the blank lines are
// grouping alone.
void RegisterShell(engine::Registry& r) {
    r.Add<LoadApp>();

    r.Record<NameCategories>();
    r.Add<SwichCategories>();
    r.Add<ObjDeactive>();

    r.Add<ProfilEndGps>();
    r.Add<Menu>();

    r.Add<SettingsGames>();
    r.Add<FPS>();
    r.Add<FpsStatus>();
    r.Add<SaveCopies>();
    r.Add<ChosenMark>();
    r.Add<EmptyListNote>();
    r.Add<QuickOpenSwitch>();
    r.Add<SoundSwitch>();
    r.Add<Achievements>();

    r.Add<Advertising>();
    r.Add<HouseAdvert>();
    r.Add<VoteMerket>();
    r.Add<Promokod>();

    r.Add<InventoryFilter>();
    r.Add<Notice>();
    r.Add<RestorePrompt>();
    r.Add<Toast>();
    r.Add<StatisticsPage>();
    r.Add<CollectionAlbum>();

    // The item buttons of every list: their taps reach the pages below.
    r.Add<DropButton>();
}

}  // namespace lootline
