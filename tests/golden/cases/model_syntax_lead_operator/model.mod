var x y;
model;
x = 1;
y = x(*1);
end;
