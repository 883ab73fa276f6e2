// A sum's index given as the lag of an indexed name, with its sign apart.
var y x100001;
model;
y = sum(i = 100001 to 100001: x$i(-i));
x100001 = 1;
end;
