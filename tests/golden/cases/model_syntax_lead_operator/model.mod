var x y; // An operator between the ( of a lead/lag and its number.
model;
x = 1;
y = x(*1);
end;
