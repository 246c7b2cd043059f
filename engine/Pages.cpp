#include "engine/Pages.h"

#include <allegro.h>
#include <cstdlib>

#include "engine/Pictures.h"

namespace lnf {

namespace {

bool videoPages = false;
bool acquired = false;
BITMAP* acquiredPage = nullptr;
BITMAP* shownPage = nullptr;
ShowHook showHook = nullptr;

BITMAP* VideoOrNull(int w, int h) {
    if (screen == nullptr) return nullptr;
    if (getenv("EXP_MEM")) return nullptr;
    if (getenv("EXP_MEMCANVAS") && w == kCanvasW) return nullptr;
    return create_video_bitmap(w, h);
}

}  // namespace

bool CreatePages() {
    DestroyPages();
    page[0] = VideoOrNull(kPageW, kPageH);
    page[1] = page[0] ? VideoOrNull(kPageW, kPageH) : nullptr;
    if (page[0] && page[1]) {
        videoPages = true;
    } else {
        if (page[0]) destroy_bitmap(page[0]);
        page[0] = create_bitmap(kPageW, kPageH);
        page[1] = create_bitmap(kPageW, kPageH);
        videoPages = false;
    }
    vimage = VideoOrNull(kCanvasW, kCanvasH);
    if (vimage == nullptr) vimage = create_bitmap(kCanvasW, kCanvasH);
    if (page[0] == nullptr || page[1] == nullptr || vimage == nullptr) {
        DestroyPages();
        return false;
    }
    return true;
}

bool CreateMemoryPages() {
    DestroyPages();
    page[0] = create_bitmap(kPageW, kPageH);
    page[1] = create_bitmap(kPageW, kPageH);
    vimage = create_bitmap(kCanvasW, kCanvasH);
    videoPages = false;
    if (page[0] == nullptr || page[1] == nullptr || vimage == nullptr) {
        DestroyPages();
        return false;
    }
    clear_bitmap(page[0]);
    clear_bitmap(page[1]);
    clear_bitmap(vimage);
    return true;
}

void DestroyPages() {
    ReleaseBackPage();
    // A video page may be on screen: put the screen back before it goes.
    if (videoPages && screen != nullptr && shownPage != nullptr) show_video_bitmap(screen);
    if (vimage) destroy_bitmap(vimage);
    vimage = nullptr;
    for (BITMAP*& p : page) {
        if (p) destroy_bitmap(p);
        p = nullptr;
    }
    videoPages = false;
    shownPage = nullptr;
}

bool PagesAreVideo() { return videoPages; }

BITMAP* BackPage() { return page[page_num & 1]; }

void AcquireBackPage() {
    BITMAP* back = BackPage();
    if (acquired || back == nullptr) return;
    if (is_video_bitmap(back)) {
        acquire_bitmap(back);
        acquiredPage = back;
        acquired = true;
    }
}

void ReleaseBackPage() {
    if (!acquired) return;
    release_bitmap(acquiredPage);
    acquiredPage = nullptr;
    acquired = false;
}

void ClearBackPage() {
    if (BITMAP* back = BackPage()) clear_to_color(back, makecol(0, 0, 0));
}

void ClearCanvas() {
    if (vimage) clear_to_color(vimage, makecol(0, 0, 0));
}

void ShowBackPage() {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    ReleaseBackPage();
    if (videoPages) {
        show_video_bitmap(back);
    } else if (screen != nullptr) {
        acquire_screen();
        blit(back, screen, 0, 0, 0, 0, kPageW, kPageH);
        release_screen();
    }
    shownPage = back;
    if (showHook) showHook(back);
}

void SwapPages() { page_num = 1 - (page_num & 1); }

void ShowAndSwap() {
    ShowBackPage();
    SwapPages();
}

BITMAP* ShownPage() { return shownPage; }

void SetShowHook(ShowHook hook) { showHook = hook; }

}  // namespace lnf
