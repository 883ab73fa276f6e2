// not read: the name is refused
