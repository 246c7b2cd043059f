#include "engine/Pages.h"

#include <allegro.h>

#include <cstddef>
#include <cstring>

#include "engine/Pictures.h"

namespace lnf {

namespace {

bool videoPages = false;
bool acquired = false;
BITMAP* acquiredPage = nullptr;
BITMAP* shownPage = nullptr;
ShowHook showHook = nullptr;
unsigned canvasDraws = 0;

// What each page holds: the key of its frame, 0 when unknown.
unsigned long long pageKey[2] = {0, 0};
unsigned long long backPageUses = 0;
unsigned long long usesAfterLastFrame = 0;
bool keptOnMemoryPages = false;
BITMAP* drawInto = nullptr;
unsigned long long shows = 0;

BITMAP* VideoOrNull(int w, int h) {
    if (screen == nullptr) return nullptr;
    return create_video_bitmap(w, h);
}

}  // namespace

bool SameImage(BITMAP* a, BITMAP* b) {
    if (a == nullptr || b == nullptr || a->w < kPageW || a->h < kPageH || b->w < kPageW ||
        b->h < kPageH || bitmap_color_depth(a) != bitmap_color_depth(b))
        return false;
    const std::size_t bytes = static_cast<std::size_t>(kPageW) *
                              static_cast<std::size_t>((bitmap_color_depth(a) + 7) / 8);
    acquire_bitmap(a);
    acquire_bitmap(b);
    bool same = true;
    for (int y = 0; y < kPageH && same; ++y) {
        const void* la = reinterpret_cast<const void*>(bmp_read_line(a, y));
        const void* lb = reinterpret_cast<const void*>(bmp_read_line(b, y));
        same = std::memcmp(la, lb, bytes) == 0;
    }
    bmp_unwrite_line(a);
    bmp_unwrite_line(b);
    release_bitmap(b);
    release_bitmap(a);
    return same;
}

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
    // The canvas is only ever the source of one copy per frame; drawing into video memory costs
    // more than drawing into a memory bitmap (on X11 every line written to the virtual screen
    // goes through the driver), so it lives in memory.
    vimage = create_bitmap(kCanvasW, kCanvasH);
    CanvasDrawn();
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
    CanvasDrawn();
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
    ForgetFrames();
    ReleaseBackPage();
    // A video page may be on screen: put the screen back before it goes.
    if (videoPages && screen != nullptr && shownPage != nullptr) show_video_bitmap(screen);
    if (vimage) destroy_bitmap(vimage);
    vimage = nullptr;
    CanvasDrawn();
    for (BITMAP*& p : page) {
        if (p) destroy_bitmap(p);
        p = nullptr;
    }
    videoPages = false;
    shownPage = nullptr;
}

bool PagesAreVideo() { return videoPages; }

BITMAP* BackPage() {
    ++backPageUses;
    return drawInto != nullptr ? drawInto : page[page_num & 1];
}

void DrawBackPageInto(BITMAP* target) { drawInto = target; }

unsigned long long ShowCount() { return shows; }

unsigned long long BackPageUses() { return backPageUses; }

void ForgetFrames() { pageKey[0] = pageKey[1] = 0; }

void SetFramesKeptOnMemoryPages(bool kept) {
    keptOnMemoryPages = kept;
    ForgetFrames();
}

bool FramesKept() { return videoPages || keptOnMemoryPages; }

bool FrameUnchanged(unsigned long long key) {
    if (backPageUses != usesAfterLastFrame) ForgetFrames();  // drawn on by something else
    if (!videoPages && !keptOnMemoryPages) return false;
    return key != 0 && pageKey[0] == key && pageKey[1] == key;
}

void FrameShown(unsigned long long key) {
    // The page just shown is the one before the swap that followed the show.
    for (int i = 0; i < 2; ++i)
        if (page[i] != nullptr && page[i] == shownPage) pageKey[i] = key;
    usesAfterLastFrame = backPageUses;
}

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
    CanvasDrawn();
    if (vimage) clear_to_color(vimage, makecol(0, 0, 0));
}

void CanvasDrawn() { ++canvasDraws; }

unsigned CanvasDrawCount() { return canvasDraws; }

void ShowBackPage() {
    BITMAP* back = BackPage();
    if (back == nullptr) return;
    ReleaseBackPage();
    if (videoPages) {
        show_video_bitmap(back);
    } else {
        // A frame equal to what the screen shows is not copied there again.
        if (screen != nullptr && !SameImage(back, screen)) {
            acquire_screen();
            blit(back, screen, 0, 0, 0, 0, kPageW, kPageH);
            release_screen();
        }
    }
    shownPage = back;
    ++shows;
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
