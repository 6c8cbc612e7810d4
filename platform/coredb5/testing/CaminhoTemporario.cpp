/*
 * Joins process id, counter and random number into a name prefix and puts it under the temporary
 * folder, touching nothing on disk.
 */
#include "CaminhoTemporario.h"

#include <atomic>
#include <filesystem>
#include <random>

#if defined(_WIN32)
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace nrwteste {

std::string CaminhoTemporario(const std::string& nome) {
    // Atomic, so that threads asking at once get different numbers.
    static std::atomic<unsigned> contador{0};
    static const unsigned sorteio = std::random_device{}();
    const std::string unico = "nrw-" + std::to_string(getpid()) + "-" + std::to_string(contador++) + "-" +
                              std::to_string(sorteio % 1000000) + "-";
    return (std::filesystem::temp_directory_path() / (unico + nome)).string();
}

}  // namespace nrwteste
