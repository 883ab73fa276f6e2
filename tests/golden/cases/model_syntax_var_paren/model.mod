var x y;
model;
x = 1;
y = x (y);
end;
