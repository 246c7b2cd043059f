// The two 640 x 480 pages and the 702 x 542 map canvas, and the page protocol of every
// screen: draw on the back page page[page_num], show it, swap page_num.
//
// After the graphics mode is set the pages are video bitmaps, shown by flipping, when the
// screen can hold them; otherwise (or without a screen) they are memory bitmaps, and showing
// one copies it onto the screen (unless the screen shows that picture already). The map canvas
// is a memory bitmap: it is only the source of one copy per frame.
#pragma once

struct BITMAP;

namespace lnf {

constexpr int kPageW = 640, kPageH = 480;
constexpr int kCanvasW = 702, kCanvasH = 542;
// The virtual screen asked for with the graphics mode: room for both pages, one under the
// other (X11 keeps video bitmaps inside the virtual screen).
constexpr int kVirtualW = kPageW, kVirtualH = 2 * kPageH;

// Creates page[0], page[1] and vimage; false when not even memory bitmaps can be had.
bool CreatePages();
// Memory pages and canvas only (no screen needed).
bool CreateMemoryPages();
void DestroyPages();
bool PagesAreVideo();

BITMAP* BackPage();         // page[page_num]
void AcquireBackPage();     // locks a video back page for drawing; nothing for memory pages
void ReleaseBackPage();     // unlocks it, when locked
void ClearBackPage();       // to black
void ClearCanvas();         // vimage to black
// Every drawing into the map canvas counts here (the painters of the canvas, ClearCanvas, a
// new canvas), so the map view knows whether the canvas still holds what it drew last. Code
// that draws into vimage by other means calls CanvasDrawn() too.
void CanvasDrawn();
unsigned CanvasDrawCount();
void ShowBackPage();        // the back page goes on screen
void SwapPages();           // page_num = 1 - page_num
void ShowAndSwap();
BITMAP* ShownPage();        // the page shown last, nullptr before the first

// Frames drawn again exactly as before: a screen that describes its frame by a key (a hash of
// everything the frame is drawn from) can leave both drawing and showing out while the frame
// does not change. It asks FrameUnchanged(key) before drawing; when it drew and showed a frame
// whose every pixel follows from the key, it calls FrameShown(key), otherwise FrameShown(0)
// (0 is no key). Any use of the back page outside such a frame (BackPage() counts every use)
// forgets what the pages hold. Only video pages take part (shown by flipping, each keeps its
// frame); with memory pages every frame is drawn and FrameUnchanged is false.
bool FrameUnchanged(unsigned long long key);
void FrameShown(unsigned long long key);
void ForgetFrames();  // the pages hold frames of no key
// Uses of BackPage() so far: a screen compares two counts to know whether a part of its frame
// drew on the page.
unsigned long long BackPageUses();
// Whether frames are kept on the pages (video pages, or memory pages in tests).
bool FramesKept();
// For tests: lets memory pages take part as video pages do.
void SetFramesKeptOnMemoryPages(bool kept);

// While a bitmap is set here, BackPage() gives it instead of the back page (nullptr: the back
// page again): a screen composes a frame in memory and puts it on a page only when it changed.
// Nothing is shown while it is set.
void DrawBackPageInto(BITMAP* target);
// Pages shown so far: a screen compares two counts to know whether its frame is still shown.
unsigned long long ShowCount();
// Whether the top-left 640 x 480 pixels of two bitmaps are the same.
bool SameImage(BITMAP* a, BITMAP* b);

// Called with every page as it is shown (nullptr: none); tests and benchmarks watch frames.
using ShowHook = void (*)(BITMAP* shown);
void SetShowHook(ShowHook hook);

}  // namespace lnf
