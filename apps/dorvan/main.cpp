// dorvan: with a command line, the unattended import run; without, the login window.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("dorvan %s\n", DORVAN_VERSION);
        return 0;
    }
    std::fprintf(stderr, "dorvan: la corrida de importación aún no está disponible en esta versión\n");
    return 1;
}
