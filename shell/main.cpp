// The program's entry: options, then start-up, the main loop and shutdown.
int main() { return 0; }
