// calib without targets still calls the library.
calib;
