// An index is one from its first loop on, but resolves only inside a loop
// over it, and only in the letter case of that loop.
var x1 x2;
model;
do i = 1 to 1;
x$i = x$I;
endo;
x2 = i + x$i + x1(i);
end;
