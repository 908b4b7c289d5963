// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Times how long programs take to show their window on an X server, and how much memory
// they hold once shown, running them in turns so that both see the same machine.
//
//   startup_timer [--runs N] [--settle MS] [--label TEXT] [--header] NAME=PROGRAM NAME=PROGRAM
//
// Prints one row: for each figure the two programs' medians and the median of the per-pair
// ratios (the first program / the second), under the name TEXT (the two names unless
// told); --header prints the column heads above it.
//
// For each run: the clock starts just before the fork; "mapped" is the MapNotify of the
// program's top-level window (found by its _NET_WM_PID); "painted" is the first drawing
// inside that window after it was mapped, seen through a Damage object on the root
// window (no window manager, so top-levels are drawn straight onto the screen); the
// resident memory is read from /proc after a settling pause, then the program is ended.
// Pairs alternate which program goes first, so that a drift favours neither.
//
// Deliberately plain Xlib: a toolkit in the timer would share caches with the programs.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::string command; // run through /bin/sh, so it may hold arguments
};

struct Sample {
    double mappedMs = 0;
    double paintedMs = 0;
    double rssMiB = 0;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<long> WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<long> pid;
    if (type == XA_CARDINAL && format == 32 && count == 1) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    XFree(data);
    return pid;
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // kB
        }
    }
    return 0;
}

// Waits up to `ms` for the next X event; false on time-out.
bool NextEvent(Display* display, XEvent& event, double ms) {
    while (XPending(display) == 0) {
        if (ms <= 0) {
            return false;
        }
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{static_cast<time_t>(ms / 1000),
                     static_cast<suseconds_t>(static_cast<long>(ms * 1000) % 1000000)};
        const auto before = Clock::now();
        if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR) {
            return false;
        }
        ms -= MsSince(before);
    }
    XNextEvent(display, &event);
    return true;
}

class Timer {
public:
    Timer(Display* display, int damageEvents, double settleMs)
        : display_(display), damageEvents_(damageEvents), settleMs_(settleMs) {
        const Window root = DefaultRootWindow(display);
        XSelectInput(display, root, SubstructureNotifyMask);
        damage_ = XDamageCreate(display, root, XDamageReportRawRectangles);
        XSync(display, False);
    }

    std::optional<Sample> Run(const Program& program) {
        Drain();
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", ("exec " + program.command).c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0) {
            std::perror("fork");
            return std::nullopt;
        }
        const std::optional<Sample> sample = Watch(pid, start);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (!sample) {
            std::fprintf(stderr, "%s: no window shown within the time limit\n",
                         program.name.c_str());
        }
        return sample;
    }

private:
    std::optional<Sample> Watch(pid_t pid, Clock::time_point start) {
        constexpr double kLimitMs = 20'000;
        Sample sample;
        Window window = None;
        XRectangle area{};
        XEvent event;
        while (NextEvent(display_, event, kLimitMs - MsSince(start))) {
            if (event.type == MapNotify && window == None &&
                WindowPid(display_, event.xmap.window) == pid) {
                sample.mappedMs = MsSince(start);
                window = event.xmap.window;
                XWindowAttributes attributes;
                XGetWindowAttributes(display_, window, &attributes);
                area = {static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                        static_cast<unsigned short>(attributes.width),
                        static_cast<unsigned short>(attributes.height)};
            } else if (event.type == damageEvents_ + XDamageNotify && window != None) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (Overlaps(damage.area, area)) {
                    sample.paintedMs = MsSince(start);
                    std::this_thread::sleep_for(
                        std::chrono::duration<double, std::milli>(settleMs_));
                    sample.rssMiB = ResidentMiB(pid);
                    return sample;
                }
            }
        }
        return std::nullopt;
    }

    static bool Overlaps(const XRectangle& a, const XRectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    // Drops what the previous program left: its unmapping, its last drawing.
    void Drain() {
        XSync(display_, False);
        XEvent event;
        while (XPending(display_) > 0) {
            XNextEvent(display_, &event);
        }
    }

    Display* display_;
    int damageEvents_;
    double settleMs_;
    Damage damage_ = None;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Usage() {
    std::fprintf(stderr, "usage: startup_timer [--runs N] [--settle MS] [--label TEXT] [--header] "
                         "NAME=PROGRAM NAME=PROGRAM\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    double settleMs = 300;
    std::string label;
    bool header = false;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--settle" && i + 1 < argc) {
            settleMs = std::atof(argv[++i]);
        } else if (arg == "--label" && i + 1 < argc) {
            label = argv[++i];
        } else if (arg == "--header") {
            header = true;
        } else if (const auto equals = arg.find('='); equals != std::string::npos) {
            programs.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        } else {
            return Usage();
        }
    }
    if (programs.size() != 2 || runs < 1) {
        return Usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_timer: cannot open display \"%s\"\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "startup_timer: the X server has no DAMAGE extension\n");
        return 1;
    }
    Timer timer(display, damageEvents, settleMs);

    // One untimed pair first: the first start of anything reads its files from disk.
    for (const Program& program : programs) {
        if (!timer.Run(program)) {
            return 1;
        }
    }

    std::vector<Sample> samples[2];
    for (int pair = 0; pair < runs; ++pair) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (pair + turn) % 2;
            const auto sample = timer.Run(programs[which]);
            if (!sample) {
                return 1;
            }
            samples[which].push_back(*sample);
        }
    }

    struct Figure {
        const char* title;
        double Sample::*field;
    };
    const Figure figures[] = {{"start to painted, ms", &Sample::paintedMs},
                              {"resident memory, MiB", &Sample::rssMiB},
                              {"start to mapped, ms", &Sample::mappedMs}};
    const std::string& a = programs[0].name;
    const std::string& b = programs[1].name;
    if (label.empty()) {
        label = a + " / " + b;
    }
    if (header) {
        std::printf("%-22s", "");
        for (const Figure& figure : figures) {
            std::printf("  %-28s", figure.title);
        }
        std::printf("\n%-22s", "");
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            std::printf("  %9s %9s %8s", a.c_str(), b.c_str(), "ratio");
        }
        std::printf("\n");
    }
    std::printf("%-22s", label.c_str());
    for (const Figure& figure : figures) {
        std::vector<double> values[2], ratios;
        for (int run = 0; run < runs; ++run) {
            const double x = samples[0][run].*figure.field;
            const double y = samples[1][run].*figure.field;
            values[0].push_back(x);
            values[1].push_back(y);
            ratios.push_back(x / y);
        }
        std::printf("  %9.1f %9.1f %8.3f", Median(values[0]), Median(values[1]), Median(ratios));
    }
    std::printf("\n");
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
