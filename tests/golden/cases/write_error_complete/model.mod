// The declarations translate, but nothing reaches the disk.
var x y;
periods 5;
x = 1;
