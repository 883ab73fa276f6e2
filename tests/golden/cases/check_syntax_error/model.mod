// A syntax error ends the check with the translation's status, after what was found before it.
var y;
model;
y = 1 + zz;
) ;
end;
