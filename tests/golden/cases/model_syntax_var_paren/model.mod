var x y; // A '(' right after a variable opens its lead/lag.
model;
x = 1;
y = x (y);
end;
