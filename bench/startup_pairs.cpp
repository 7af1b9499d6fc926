// Runs two start-up probes in alternation (A B B A A B ...) and prints the medians of their wall
// time and peak memory, and the median of the pairs' ratios. Each child is timed from spawn to
// reaping, and its peak RSS comes from wait4, so no shell or timing tool sits in between.
// Both runs of a pair are pinned to the same CPU, the pairs taking the CPUs in turn: on this
// shared machine one CPU can be a tenth slower than the other for minutes, and a probe left to
// land on either made the per-pair ratios swing by a third.
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double ms = 0;
    double cpuMs = 0; // user + system: what the probe itself used of the wall time
    double peakMiB = 0;
};

double msOf(const timeval &t)
{
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

Run runOnce(const char *path)
{
    char *argv[] = {const_cast<char *>(path), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", path);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d): no first frame?\n", path, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            msOf(usage.ru_utime) + msOf(usage.ru_stime),
            double(usage.ru_maxrss) / 1024.0}; // ru_maxrss is in KiB on Linux
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6 || argc > 8) {
        std::fprintf(stderr, "usage: startup_pairs PAIRS NAME_A PROBE_A NAME_B PROBE_B "
                             "[WALL_RATIO_TARGET [PEAK_MB_TARGET]]\n");
        return 2;
    }
    const double wallTarget = argc > 6 ? std::atof(argv[6]) : 0;
    const double peakTargetMB = argc > 7 ? std::atof(argv[7]) : 0;
    const int pairs = std::atoi(argv[1]);
    const std::string nameA = argv[2], nameB = argv[4];
    const char *probeA = argv[3];
    const char *probeB = argv[5];
    if (pairs < 1)
        return 2;

    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed))
            cpus.push_back(c);
    const auto pinTo = [](int cpu) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one); // the children inherit it
        sched_yield();                          // and be on that CPU before the clock starts
    };

    // One unrecorded pair first: the first start after a build pays for the page cache.
    runOnce(probeA);
    runOnce(probeB);

    std::vector<double> msA, msB, cpuA, cpuB, memA, memB, msRatio, cpuRatio, memRatio, memDiff;
    for (int i = 0; i < pairs; ++i) {
        pinTo(cpus[std::size_t(i) % cpus.size()]);
        // Which probe goes first changes every round of CPUs: the first of two runs was seen to
        // be 2 to 4 % slower, the same binary against a copy of itself.
        const bool aFirst = (std::size_t(i) / cpus.size()) % 2 == 0;
        Run a, b;
        if (aFirst) {
            a = runOnce(probeA);
            b = runOnce(probeB);
        } else {
            b = runOnce(probeB);
            a = runOnce(probeA);
        }
        msA.push_back(a.ms);
        msB.push_back(b.ms);
        cpuA.push_back(a.cpuMs);
        cpuB.push_back(b.cpuMs);
        memA.push_back(a.peakMiB);
        memB.push_back(b.peakMiB);
        msRatio.push_back(a.ms / b.ms);
        cpuRatio.push_back(a.cpuMs / b.cpuMs);
        memRatio.push_back(a.peakMiB / b.peakMiB);
        memDiff.push_back(a.peakMiB - b.peakMiB);
    }

    const auto line = [](const std::string &name, const std::vector<double> &ms,
                         const std::vector<double> &cpu, const std::vector<double> &mem) {
        std::printf("  %-14s wall %6.2f ms (quartiles %6.2f .. %6.2f)  cpu %6.2f ms  "
                    "peak RSS %6.2f MiB\n",
                    name.c_str(), median(ms), quantile(ms, 0.25), quantile(ms, 0.75), median(cpu),
                    median(mem));
    };
    line(nameA, msA, cpuA, memA);
    line(nameB, msB, cpuB, memB);
    std::printf("  %s / %s, median of %d alternated pairs: wall %.3f x (quartiles %.3f .. "
                "%.3f), cpu %.3f x, peak RSS %.3f x = %+.2f MiB\n",
                nameA.c_str(), nameB.c_str(), pairs, median(msRatio), quantile(msRatio, 0.25),
                quantile(msRatio, 0.75), median(cpuRatio), median(memRatio), median(memDiff));
    // The faster quarter of each probe's runs is the least touched by load from outside, so
    // its ratio is a check on the median.
    std::printf("  %s / %s, ratio of the lower quartiles: wall %.3f x, peak RSS %.3f x\n",
                nameA.c_str(), nameB.c_str(), quantile(msA, 0.25) / quantile(msB, 0.25),
                quantile(memA, 0.25) / quantile(memB, 0.25));
    if (wallTarget > 0)
        std::printf("  target: wall <= %.2f x: %s (cpu %s)\n", wallTarget,
                    median(msRatio) <= wallTarget ? "met" : "missed",
                    median(cpuRatio) <= wallTarget ? "met" : "missed");
    // A probe pinned to a CPU that something else is using waits for it, and the wall time
    // shows the wait; the CPU time does not, so then it is the steadier figure. Under X the
    // two differ anyway: the wall time holds the X server's work as well.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const bool offscreen = platform && std::string(platform) == "offscreen";
    if (offscreen && std::abs(median(msRatio) / median(cpuRatio) - 1) > 0.03)
        std::printf("  note: wall and cpu ratios differ by more than 3 %%: the machine was busy, "
                    "trust the cpu ratio\n");
    if (peakTargetMB > 0) {
        const double mb = median(memDiff) * 1048576.0 / 1e6;
        std::printf("  target: peak RSS <= %s's + %.1f MB: %s (%+.2f MB)\n", nameB.c_str(),
                    peakTargetMB, mb <= peakTargetMB ? "met" : "missed", mb);
    }
    return 0;
}
