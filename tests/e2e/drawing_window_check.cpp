// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

// Checks what the drawing window shows on a real X screen after the default comparison run
// (29 at 4:3 against 42 at 16:9, centring on, display 1 highlighted, picture aspect 4:3, the
// built-in picture): it grabs the window's client area from the screen and compares it, pixel
// by pixel, with the drawing the run must leave there. With --no-picture it checks the same
// drawing with the picture hidden, as a run whose picture fails to load leaves it.
//
//   drawing_window_check [--window <id>] [--no-picture] <left> <top> <width> <height> [<grab.png>]
//
// With --empty-text instead it checks that the area given (the inside of the report) holds
// no text: every pixel has the colour of an empty text box.
//
// left and top place the client area on the screen, or inside the X window <id> when that is
// given: a window's own pixels, which a compositing window manager keeps apart from the
// shadows it casts over other windows and which an XWayland server keeps where a grab of
// its root window finds nothing. All coordinates below are client pixels.
// Prints one line per failed check and exits with 1 when any failed, 2 when it cannot grab;
// the grab is saved to grab.png when that is given.

#include <xcb/xcb.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A W x H rectangle outline covers Left .. Left + W - 1 and Top .. Top + H - 1.
struct TRect {
    int Left, Top, Width, Height;
    int Right() const { return Left + Width - 1; }
    int Bottom() const { return Top + Height - 1; }
};

// Display 2 (42 at 16:9, the larger area) stays where the run starts both rectangles.
constexpr TRect kDisplay2{10, 50, 915, 515};
// Display 1 (29 at 4:3) moves down by half the height difference, then is centred inside
// display 2: 10 + (915 - 580) / 2 truncated is 177.
constexpr TRect kDisplay1{177, 90, 580, 435};
// The picture fills the highlighted display 1, one column narrower than its rectangle.
constexpr TRect kImage1{177, 90, 579, 435};

// Each caption starts 20 pixels right of its display's left edge; display 1's lies along the
// top of its rectangle, display 2's along the bottom (564 - 13 + 1 = 552).
constexpr int kCaptionHeight = 13;
constexpr int kCaption1Left = 197;
constexpr int kCaption1Top = 90;
constexpr int kCaption2Left = 30;
constexpr int kCaption2Top = 552;
// "Display 2 - Area: 471511 mm2" has 28 characters: no readable font draws them in fewer
// than 100 pixels at 13 pixels high, nor in more than 400.
constexpr int kCaptionMinimumWidth = 100;
constexpr int kCaptionMaximumWidth = 400;

// The options (check box and both radio groups) end at row 40; below them, down to display
// 2's top edge, lies bare window background.
constexpr int kBelowOptions = 41;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The built-in picture is a test card with a coloured 40 x 40 square in each corner of its
// 640 x 480; stretched to 579 x 435 each square is about 36 pixels wide. JPEG and smooth
// scaling shift the colours a little.
struct TCornerSample {
    const char* Name;
    int X, Y;
    QRgb Colour;
};
constexpr int kCornerInset = 18;
constexpr int kCornerTolerance = 48;
const TCornerSample kCorners[] = {
    {"top-left (red)", kImage1.Left + kCornerInset, kImage1.Top + kCornerInset, qRgb(220, 30, 30)},
    {"top-right (green)", kImage1.Right() - kCornerInset, kImage1.Top + kCornerInset,
     qRgb(30, 200, 30)},
    {"bottom-left (blue)", kImage1.Left + kCornerInset, kImage1.Bottom() - kCornerInset,
     qRgb(30, 60, 220)},
    {"bottom-right (yellow)", kImage1.Right() - kCornerInset, kImage1.Bottom() - kCornerInset,
     qRgb(230, 200, 20)},
};
// Columns right of display 1's caption in which the picture must show again.
constexpr int kPictureReturnColumns = 6;
// Grid lines and colour bars give a stretched test card far more colours than this.
constexpr std::size_t kMinimumPictureColours = 100;

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Text antialiased over the background is a grey between the text colour and the
// background; the picture in the corner beneath display 1's caption is strongly red.
bool IsNeutral(QRgb c) {
    constexpr int kSpread = 24;
    return std::abs(qRed(c) - qGreen(c)) <= kSpread && std::abs(qGreen(c) - qBlue(c)) <= kSpread;
}

bool IsReddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }

std::string Hex(QRgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
    return text;
}

class TChecker {
public:
    TChecker(const QImage& grab, QRgb background) : m_grab(grab), m_background(background) {}

    int Failures() const { return m_failures; }

    // Outside the grab: a transparent black that no grabbed pixel equals.
    QRgb At(int x, int y) const {
        return m_grab.valid(x, y) ? m_grab.pixel(x, y) | 0xff000000u : qRgba(0, 0, 0, 0);
    }

    void Fail(const std::string& what) {
        ++m_failures;
        std::printf("FAIL: %s\n", what.c_str());
    }

    // Every pixel of the region satisfies the predicate; reports the first that does not and
    // how many do not.
    void ExpectAll(const std::string& what, int x0, int y0, int x1, int y1,
                   const std::function<bool(QRgb)>& ok) {
        int bad = 0;
        std::string first;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (ok(At(x, y))) continue;
                if (bad++ == 0) {
                    first = " (first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                            Hex(At(x, y)) + ")";
                }
            }
        }
        if (bad > 0) Fail(what + ": " + std::to_string(bad) + " pixels wrong" + first);
    }

    void ExpectColour(const std::string& what, int x0, int y0, int x1, int y1, QRgb colour) {
        ExpectAll(what + " is " + Hex(colour), x0, y0, x1, y1,
                  [colour](QRgb c) { return c == colour; });
    }

    void ExpectBackground(const std::string& what, int x0, int y0, int x1, int y1) {
        ExpectColour(what + " (window background)", x0, y0, x1, y1, m_background);
    }

    QRgb Background() const { return m_background; }

private:
    const QImage& m_grab;
    QRgb m_background;
    int m_failures = 0;
};

// One pixel column or row of an outline, as the points along it.
struct TEdge {
    const char* Name;
    std::vector<QPoint> Points;
};

std::vector<QPoint> Row(int y, int x0, int x1) {
    std::vector<QPoint> points;
    for (int x = x0; x <= x1; ++x) points.emplace_back(x, y);
    return points;
}

std::vector<QPoint> Column(int x, int y0, int y1) {
    std::vector<QPoint> points;
    for (int y = y0; y <= y1; ++y) points.emplace_back(x, y);
    return points;
}

// Display 2: red, solid, broken only where its caption covers the bottom edge. Returns the
// caption's width, read from that break (0 when there is none).
int CheckDisplay2(TChecker& check) {
    const TRect& d = kDisplay2;
    check.ExpectColour("display 2 left edge", d.Left, d.Top, d.Left, d.Bottom(), kRed);
    check.ExpectColour("display 2 right edge", d.Right(), d.Top, d.Right(), d.Bottom(), kRed);
    check.ExpectColour("display 2 top edge", d.Left, d.Top, d.Right(), d.Top, kRed);
    check.ExpectColour("display 2 bottom edge left of its caption", d.Left, d.Bottom(),
                       kCaption2Left - 1, d.Bottom(), kRed);
    if (check.At(kCaption2Left, d.Bottom()) == kRed) {
        check.Fail("display 2's caption does not interrupt its bottom edge at x=" +
                   std::to_string(kCaption2Left));
        return 0;
    }
    int end = kCaption2Left;
    while (end <= d.Right() && check.At(end, d.Bottom()) != kRed) ++end;
    const int width = end - kCaption2Left;
    std::printf("display 2's caption covers its bottom edge from x=%d to x=%d (%d pixels)\n",
                kCaption2Left, end - 1, width);
    if (width < kCaptionMinimumWidth || width > kCaptionMaximumWidth) {
        check.Fail("display 2's caption is " + std::to_string(width) + " pixels wide");
        return 0;
    }
    check.ExpectColour("display 2 bottom edge right of its caption", end, d.Bottom(), d.Right(),
                       d.Bottom(), kRed);
    return width;
}

void CheckCaptionBox(TChecker& check, const char* name, int left, int top, int width) {
    const int right = left + width - 1;
    const int bottom = top + kCaptionHeight - 1;
    const std::string what = std::string(name) + " box";
    check.ExpectAll(what + " holds only background and grey text", left, top, right, bottom,
                    [](QRgb c) { return IsNeutral(c) && c != kRed && c != kBlue; });
    int text = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (qGray(check.At(x, y)) + 64 < qGray(check.Background())) ++text;
        }
    }
    if (text == 0) check.Fail(what + " shows no text");
}

// Display 1: blue and dashed, so each edge has blue and other pixels and several dashes. The
// picture lies under the left, top and bottom edges and shows through their gaps; it is one
// column narrower than the rectangle, so bare background shows through the right edge's (and
// through all of them when the picture is hidden).
void CheckDisplay1(TChecker& check, int captionWidth, bool pictureShown) {
    const TRect& d = kDisplay1;
    const int captionEnd = kCaption1Left + captionWidth;
    std::vector<QPoint> top = Row(d.Top, d.Left, kCaption1Left - 1);
    for (const QPoint& p : Row(d.Top, captionEnd, d.Right())) top.push_back(p);
    const TEdge edges[] = {
        {"left", Column(d.Left, d.Top, d.Bottom())},
        {"top (outside its caption)", top},
        {"right", Column(d.Right(), d.Top, d.Bottom())},
        {"bottom", Row(d.Bottom(), d.Left, d.Right())},
    };
    for (const TEdge& edge : edges) {
        const std::string name = std::string("display 1 ") + edge.Name + " edge";
        int blue = 0, red = 0, runs = 0, pictureGaps = 0, backgroundGaps = 0;
        bool inDash = false;
        for (const QPoint& p : edge.Points) {
            const QRgb c = check.At(p.x(), p.y());
            const bool isBlue = c == kBlue;
            if (isBlue) ++blue;
            if (c == kRed) ++red;
            if (isBlue && !inDash) ++runs;
            inDash = isBlue;
            if (isBlue) continue;
            const bool overPicture =
                pictureShown && p.x() <= kImage1.Right() && p.y() <= kImage1.Bottom();
            // The test card has no pixel of the window's background colour along its edges.
            if (overPicture && c == check.Background()) ++pictureGaps;
            if (!overPicture && c != check.Background()) ++backgroundGaps;
        }
        if (blue == 0) check.Fail(name + " has no blue pixels");
        if (blue == static_cast<int>(edge.Points.size())) check.Fail(name + " is not dashed");
        if (runs < 3) check.Fail(name + " has " + std::to_string(runs) + " dashes");
        if (red > 0) check.Fail(name + " has red pixels");
        if (pictureGaps > 0) {
            check.Fail(name + ": " + std::to_string(pictureGaps) +
                       " pixels in its gaps show background where the picture lies beneath");
        }
        if (backgroundGaps > 0) {
            check.Fail(name + ": " + std::to_string(backgroundGaps) +
                       " pixels in its gaps show something beyond the picture's right edge");
        }
    }
}

// Display 1's caption hides its top edge and the picture from x=197, rows 90 to 102: the
// picture's red corner shows in the column left of it, in the row below it, and again to its
// right.
void CheckCaption1(TChecker& check, int width) {
    const int bottom = kCaption1Top + kCaptionHeight - 1;
    check.ExpectAll("picture left of display 1's caption (red corner)", kCaption1Left - 1,
                    kCaption1Top + 1, kCaption1Left - 1, bottom, IsReddish);
    check.ExpectAll("picture below display 1's caption (red corner)", kCaption1Left, bottom + 1,
                    kCaption1Left + 8, bottom + 1, IsReddish);
    CheckCaptionBox(check, "display 1's caption", kCaption1Left, kCaption1Top, width);
    bool pictureAgain = false;
    for (int x = kCaption1Left + width; x < kCaption1Left + width + kPictureReturnColumns; ++x) {
        for (int y = kCaption1Top + 1; y <= bottom; ++y) {
            if (!IsNeutral(check.At(x, y))) pictureAgain = true;
        }
    }
    if (!pictureAgain) {
        check.Fail("the picture does not show again right of display 1's caption (x=" +
                   std::to_string(kCaption1Left + width) + ")");
    }
}

// With the picture hidden: bare background inside display 1's outline, below its caption.
void CheckNoPicture(TChecker& check) {
    const TRect& d = kDisplay1;
    check.ExpectBackground("inside display 1, where the hidden picture would be", d.Left + 1,
                           kCaption1Top + kCaptionHeight, d.Right() - 1, d.Bottom() - 1);
}

void CheckPicture(TChecker& check) {
    for (const TCornerSample& corner : kCorners) {
        const QRgb c = check.At(corner.X, corner.Y);
        if (!Near(c, corner.Colour, kCornerTolerance)) {
            check.Fail(std::string("picture's ") + corner.Name + " corner at " +
                       std::to_string(corner.X) + "," + std::to_string(corner.Y) + " is " + Hex(c) +
                       ", not near " + Hex(corner.Colour));
        }
    }
    // Inside the outline and below the caption.
    std::set<QRgb> colours;
    long background = 0, total = 0;
    for (int y = kCaption1Top + kCaptionHeight; y < kImage1.Bottom(); ++y) {
        for (int x = kImage1.Left + 1; x <= kImage1.Right(); ++x) {
            const QRgb c = check.At(x, y);
            colours.insert(c);
            if (c == check.Background()) ++background;
            ++total;
        }
    }
    std::printf("picture: %zu colours, %ld of %ld pixels background\n", colours.size(), background,
                total);
    if (colours.size() < kMinimumPictureColours) {
        check.Fail("the picture inside display 1 has only " + std::to_string(colours.size()) +
                   " colours");
    }
    if (background * 20 > total) check.Fail("the picture inside display 1 is mostly background");
}

// Everywhere else below the options: bare background, inside display 2 (transparent) and
// outside it.
void CheckBackground(TChecker& check, int width, int height, int caption2Width) {
    const TRect& d2 = kDisplay2;
    const TRect& d1 = kDisplay1;
    check.ExpectBackground("band below the options", 0, kBelowOptions, width - 1, d2.Top - 1);
    check.ExpectBackground("left of display 2", 0, d2.Top, d2.Left - 1, height - 1);
    check.ExpectBackground("right of display 2", d2.Right() + 1, d2.Top, width - 1, height - 1);
    check.ExpectBackground("below display 2", 0, d2.Bottom() + 1, width - 1, height - 1);
    // Inside display 2, around display 1 and display 2's caption.
    const int inLeft = d2.Left + 1, inRight = d2.Right() - 1;
    const int inTop = d2.Top + 1, inBottom = d2.Bottom() - 1;
    check.ExpectBackground("inside display 2, above display 1", inLeft, inTop, inRight, d1.Top - 1);
    check.ExpectBackground("inside display 2, left of display 1", inLeft, d1.Top, d1.Left - 1,
                           d1.Bottom());
    check.ExpectBackground("inside display 2, right of display 1", d1.Right() + 1, d1.Top, inRight,
                           d1.Bottom());
    check.ExpectBackground("inside display 2, below display 1", inLeft, d1.Bottom() + 1, inRight,
                           kCaption2Top - 1);
    check.ExpectBackground("inside display 2, left of its caption", inLeft, kCaption2Top,
                           kCaption2Left - 1, inBottom);
    check.ExpectBackground("inside display 2, right of its caption", kCaption2Left + caption2Width,
                           kCaption2Top, inRight, inBottom);
}

// The window's own pixels, as the X server keeps them for it: under a compositing manager
// without the shadows it casts over other windows, under XWayland where a grab of the root
// window is empty. Null when the server gives none (32-bit pixels only, as every server the
// tests start has).
QImage GrabOwnPixels(WId window, int left, int top, int width, int height) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return {};
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          static_cast<xcb_drawable_t>(window), static_cast<int16_t>(left),
                          static_cast<int16_t>(top), static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), ~0U),
            nullptr),
        &std::free);
    if (!reply || reply->depth < 24) return {};
    const int stride = width * 4;
    if (xcb_get_image_data_length(reply.get()) < stride * height) return {};
    // 24 or 32 bits of depth in 32-bit pixels, blue in the lowest byte: RGB32 on the
    // little-endian machines the tests run on.
    return QImage(xcb_get_image_data(reply.get()), width, height, stride, QImage::Format_RGB32)
        .copy();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList args = QApplication::arguments();
    const bool pictureShown = !args.contains(QStringLiteral("--no-picture"));
    const bool emptyText = args.contains(QStringLiteral("--empty-text"));
    args.removeAll(QStringLiteral("--no-picture"));
    args.removeAll(QStringLiteral("--empty-text"));
    WId window = 0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--window"));
        at >= 0 && at + 1 < args.size()) {
        window = args[at + 1].toULongLong(nullptr, 0);
        args.remove(at, 2);
    }
    if (args.size() < 5) {
        std::fprintf(stderr,
                     "usage: drawing_window_check [--window ID] [--no-picture | --empty-text] LEFT "
                     "TOP WIDTH HEIGHT [GRAB.png]\n");
        return 2;
    }
    const int left = args[1].toInt(), top = args[2].toInt();
    const int width = args[3].toInt(), height = args[4].toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "no screen to grab\n");
        return 2;
    }
    // The window's own pixels, or the whole screen's root window: what is really shown
    // there, decorations and all.
    const QImage grab = window != 0 ? GrabOwnPixels(window, left, top, width, height)
                                    : screen->grabWindow(0, left, top, width, height)
                                          .toImage()
                                          .convertToFormat(QImage::Format_RGB32);
    if (grab.width() != width || grab.height() != height) {
        std::fprintf(stderr, "grabbed %dx%d instead of %dx%d\n", grab.width(), grab.height(), width,
                     height);
        return 2;
    }
    if (args.size() > 5) grab.save(args[5]);

    if (emptyText) {
        const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
        TChecker check(grab, base);
        check.ExpectColour("the text area", 0, 0, width - 1, height - 1, base);
        if (check.Failures() > 0) return 1;
        std::printf("the %dx%d text area at %d,%d holds no text\n", width, height, left, top);
        return 0;
    }

    // clBtnFace: the window colour of the same style and palette the program runs with.
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    TChecker check(grab, background);
    std::printf("client area %dx%d at %d,%d; background %s\n", width, height, left, top,
                Hex(background).c_str());
    if (width <= kDisplay2.Right() || height <= kDisplay2.Bottom()) {
        check.Fail("the client area " + std::to_string(width) + "x" + std::to_string(height) +
                   " cannot hold display 2 (" + std::to_string(kDisplay2.Right() + 1) + "x" +
                   std::to_string(kDisplay2.Bottom() + 1) + ")");
        return 1;
    }

    const int captionWidth = CheckDisplay2(check);
    if (captionWidth > 0) {
        CheckCaptionBox(check, "display 2's caption", kCaption2Left, kCaption2Top, captionWidth);
        // Both captions have 28 characters and differ only in digits, which share one width
        // in DejaVu Sans (and in any font with tabular digits).
        CheckDisplay1(check, captionWidth, pictureShown);
        if (pictureShown) {
            CheckCaption1(check, captionWidth);
        } else {
            CheckCaptionBox(check, "display 1's caption", kCaption1Left, kCaption1Top,
                            captionWidth);
        }
    }
    if (pictureShown) {
        CheckPicture(check);
    } else {
        CheckNoPicture(check);
    }
    CheckBackground(check, width, height, captionWidth);

    if (check.Failures() > 0) {
        std::printf("%d checks failed\n", check.Failures());
        return 1;
    }
    std::printf(pictureShown ? "the drawing window shows the default run\n"
                             : "the drawing window shows the default run without its picture\n");
    return 0;
}
