var x;
model;
end;
