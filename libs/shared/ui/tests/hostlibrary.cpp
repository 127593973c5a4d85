extern "C" void LIBRARYENTRY(int){}
