// Only one operator character may stand between '(' and a lead or lag; on
// a '#' line every blank is one.
var x y;
model;
x = 1;
#a = x( - 1);
y = a;
end;
