#include <cstdio>

int main() {
    std::puts("Pip Path " PIPPATH_VERSION ": the launcher arrives with the application loop.");
    return 0;
}
